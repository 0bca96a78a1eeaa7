// Cut-out figures: bodies of bones with keyframed animations, the parts a figure hangs
// on them, and how world and interface figures draw them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/figures/body.h"
#include "engine/figures/pose.h"
#include "engine/figures/timeline.h"
#include "engine/skeleton_animation.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_draw_list.h"
#include "tests/engine/render/world_fixture.h"

using engine::FigurePiece;
using engine::SkeletonAnimation;
using engine::Vector2;

namespace {

// Hips 50 above the feet, the torso 10 above them, the head 40 above the torso and a hand
// at its side; a robe on the torso, a head with a back of its own, and a hoe held only
// while farming.
constexpr const char* kBody = R"({
  "size": [100, 200], "pixelsPerUnit": 100,
  "bones": [{"name": "root"}, {"name": "hips", "parent": "root", "at": [0, 50]},
            {"name": "torso", "parent": "hips", "at": [0, 10]}, {"name": "head", "parent": "torso", "at": [0, 40]},
            {"name": "hand", "parent": "torso", "at": [20, 30]}],
  "views": {"front": ["robe", "head", "hoe"], "back": ["head", "robe"]},
  "hidden": ["hoe"],
  "animations": {
    "actor_idle": {"ease": "linear", "bones": {"torso": {"rotate": [[0, 0], [0.5, 90], [1, 0]]}}},
    "actor_walk": {"ease": "step", "bones": {"hips": {"offset": [[0, 0, 0], [0.5, 0, 10], [1, 0, 0]]}}},
    "actor_idle_b": {"view": "back"},
    "actor_farm": {"show": ["hoe"], "bones": {"hand": {"scale": [[0, 2]]}}}
  }})";

// The animation numbers are lengths in seconds, while the body's keys run from 0 to 1 over that
// length: the idle's key at 0.5 falls at 1 s. Pivots are pixels from the sprite's left and top
// edges, and that point is placed on the bone. A color is a hex text or three fractions, and a
// part's tint refers to it by name. The body has no actor_sit, and the test of faulty files counts
// on the message this causes.
constexpr const char* kMonk = R"({
  "animations": {"actor_idle": 2, "actor_walk": 1, "actor_idle_b": 1, "actor_farm": 1, "actor_sit": 1},
  "body": "Bodies/person",
  "colors": {"robe": "#C98A3E", "skin": [1, 0.8, 0.6]},
  "parts": {
    "robe": {"bone": "torso", "sprite": "Parts/robe", "pivot": [20, 50], "tint": "robe"},
    "head": {"bone": "head", "sprite": "Parts/head", "pivot": [15, 30], "tint": "skin",
             "back": {"sprite": "Parts/head_back"}},
    "hoe": {"bone": "hand", "sprite": "Parts/hoe", "pivot": [5, 5]}
  }})";

// Corners are listed from the sprite's lower left, then upper left, upper right and lower right. A
// turned or mirrored piece keeps this order, so corner 0 may end up elsewhere on the screen.
void ExpectCorners(const FigurePiece& piece, std::array<Vector2, 4> expected, const std::string& what) {
  for (size_t i = 0; i < 4; ++i) ExpectNear(piece.corners[i], expected[i], what + ", corner " + std::to_string(i));
}

}  // namespace

TEST(Timeline, KeysAreEasedBetweenAndHeldOutside) {
  std::string error;
  const auto keys = engine::Timeline::FromJson(nlohmann::json::parse("[[0.2, 10], [0.6, 30], [1, 0]]"), 1, error);
  ASSERT_TRUE(keys) << error;
  struct Case {
    engine::Easing easing;
    float phase, expected;
  } cases[] = {
      {engine::Easing::Linear, 0, 10},   {engine::Easing::Linear, 0.4f, 20},  {engine::Easing::Linear, 0.8f, 15},
      {engine::Easing::Linear, 1, 0},    {engine::Easing::Smooth, 0.4f, 20},  {engine::Easing::Smooth, 0.3f, 10 + 20 * 0.15625f},
      {engine::Easing::Step, 0.59f, 10}, {engine::Easing::Step, 0.6f, 30},    {engine::Easing::Smooth, 0.2f, 10},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(keys->Sample(c.phase, c.easing)[0], c.expected, 1e-4f) << static_cast<int>(c.easing) << " at " << c.phase;

  // The width is now two values for each key. A key that gives just one fills both, which is how
  // the hand's scale of 2 in kBody grows the hoe in both directions.
  const auto pair = engine::Timeline::FromJson(nlohmann::json::parse("[[0, 1, 2], [1, 3]]"), 2, error);
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->Sample(1, engine::Easing::Linear), (std::array<float, 2>{3, 3})) << "one value serves both";

  // In turn: no keys, times that fall, two values where one is wanted, a time past 1, a text for a
  // number, and an object in place of the list.
  for (const char* bad : {"[]", "[[0.5, 1], [0.2, 2]]", "[[0, 1, 2]]", "[[1.5, 1]]", "[[0, \"up\"]]", "{}"})
    EXPECT_FALSE(engine::Timeline::FromJson(nlohmann::json::parse(bad), 1, error)) << bad;
}

// Puts one monk into the world scene, built from the body and skeleton above. Sprite files carry
// just a size, which is enough to work out where each piece's corners lie.
class Figures : public WorldScene {
 protected:
  void SetUp() override {
    // The base scene is set up first, and the files are written before the monk that refers to
    // them is made.
    WorldScene::SetUp();
    Write("Bodies/person.json", kBody);
    Write("Skeletons/monk.json", kMonk);
    Write("Parts/robe.json", R"({"size": [40, 60]})");
    Write("Parts/head.json", R"({"size": [30, 30]})");
    Write("Parts/head_back.json", R"({"size": [30, 30]})");
    Write("Parts/hoe.json", R"({"size": [10, 40]})");
    figure = Make({{"name", "Monk"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "monk"}}}}})
                 ->GetComponent<SkeletonAnimation>();
  }
  // The pieces with the track's entry moved to `seconds` into its run.
  std::vector<FigurePiece> At(const char* animation, bool loop, float seconds) {
    // Moving trackTime by hand gives an exact pose without running frames. The time is in seconds
    // of the skeleton file's length, so for the 2 s idle 0.5 means phase 0.25.
    auto entry = figure->SetAnimation(0, animation, loop);
    EXPECT_TRUE(entry);
    if (entry) entry->trackTime = seconds;
    return figure->Pieces();
  }
  // A piece without a sprite shows up as "?" in a failed comparison instead of crashing the test.
  static std::string Name(const FigurePiece& piece) { return piece.sprite ? piece.sprite->name : "?"; }
  static std::vector<std::string> Names(const std::vector<FigurePiece>& pieces) {
    std::vector<std::string> out;
    for (const auto& p : pieces) out.push_back(Name(p));
    return out;
  }

  // Points into the game object made in SetUp and is not owned here.
  SkeletonAnimation* figure = nullptr;
};

TEST_F(Figures, AtRestPartsHangOnTheirBonesByTheirPivots) {
  const auto pieces = figure->Pieces();
  ASSERT_EQ(Names(pieces), (std::vector<std::string>{"Parts/robe", "Parts/head"})) << "the hoe waits for farming";
  // The torso stands at (0, 60); the robe's pivot is 20 from its left, 50 from its top.
  ExpectCorners(pieces[0], {Vector2{-20, 50}, {-20, 110}, {20, 110}, {20, 50}}, "robe");
  // The head bone is 40 above the torso, at (0, 100). Its pivot is 15 from the left and 30 from
  // the top of a 30 × 30 sprite, so the bottom edge rests on the bone and the top reaches 130.
  ExpectCorners(pieces[1], {Vector2{-15, 100}, {-15, 130}, {15, 130}, {15, 100}}, "head");
  EXPECT_NEAR(pieces[0].tint.r, 0xC9 / 255.0f, 1e-4f);
  EXPECT_NEAR(pieces[1].tint.b, 0.6f, 1e-4f);
}

TEST_F(Figures, ABonesMotionCarriesEverythingBelowIt) {
  // A quarter of the idle's 2 s: the torso has turned 45°, half way 90°, and the head
  // with its part swings round the torso.
  const auto half = At("actor_idle", true, 1);
  // A turn of 90° takes (x, y) to (-y, x) about the torso at (0, 60). The head bone, 40 above it,
  // goes to (-40, 60), and the sprite's lower left, (-15, 40) from the torso, goes to (-40, 45).
  ExpectCorners(half[1], {Vector2{-40, 45}, {-70, 45}, {-70, 75}, {-40, 75}}, "head turned 90°");
  const auto quarter = At("actor_idle", true, 0.5f);
  // The head's pivot is the middle of its bottom edge, so the mean of the two lower corners gives
  // the bone's place whatever the turn.
  const Vector2 headAt = (quarter[1].corners[0] + quarter[1].corners[3]) * 0.5f;  // the head bone
  ExpectNear(headAt, {-40 * 0.70711f, 60 + 40 * 0.70711f}, "head at 45°");

  // The step easing holds each key until the next one; hips and all above rise by 10.
  EXPECT_NEAR(At("actor_walk", true, 0.4f)[0].corners[0].y, 50, 1e-4f);
  // The walk lasts 1 s, so seconds and phase are equal here: 0.4 is still under the first key, 0.6
  // is past the key at 0.5 that lifts the hips.
  EXPECT_NEAR(At("actor_walk", true, 0.6f)[0].corners[0].y, 60, 1e-4f);
}

TEST_F(Figures, LoopingWrapsAndPlayingOnceHoldsTheLastPose) {
  const auto early = At("actor_idle", true, 0.5f);
  const auto wrapped = At("actor_idle", true, 2.5f);
  ExpectCorners(wrapped[1], early[1].corners, "a loop at 2.5 s is where it was at 0.5 s");
  const auto held = At("actor_idle", false, 2.5f);
  // The idle turns the torso by 0 at both its first and last key, so the pose at time 0 also
  // serves as the held last pose and as the pose with no animation.
  const auto rest = At("actor_idle", false, 0);
  ExpectCorners(held[1], rest[1].corners, "played once it stays on its last key");

  // Through the frames: the skeleton file's 2 s sets the pace of the body's keys.
  const auto halfWay = At("actor_idle", true, 1);
  // Setting the animation again starts it from 0; otherwise the second of frames would be added to
  // the 1 s that At has just set.
  figure->SetAnimation(0, "actor_idle", true);
  RunSeconds(1);
  ExpectCorners(figure->Pieces()[1], halfWay[1].corners, "after 1 s of a 2 s idle");
  figure->AnimationState()->ClearTracks();
  ExpectCorners(figure->Pieces()[1], rest[1].corners, "with nothing playing it stands at rest");
}

TEST_F(Figures, AnAnimationShowsItsViewAndThePartsItAsksFor) {
  EXPECT_EQ(Names(At("actor_idle_b", true, 0)), (std::vector<std::string>{"Parts/head_back", "Parts/robe"}))
      << "from the back the head is drawn first, in its back look";
  // The hoe is hidden by the body and appears while an animation lists it under "show". The walk
  // checked at the end shows that it is put away again afterwards.
  const auto farming = At("actor_farm", true, 0);
  ASSERT_EQ(Names(farming), (std::vector<std::string>{"Parts/robe", "Parts/head", "Parts/hoe"}));
  // The hand at (20, 90) is scaled twice: the 10 × 40 hoe spans 20 × 80 about its pivot.
  ExpectCorners(farming[2], {Vector2{10, 20}, {10, 100}, {30, 100}, {30, 20}}, "hoe");
  EXPECT_EQ(Names(At("actor_walk", true, 0)), (std::vector<std::string>{"Parts/robe", "Parts/head"}));
}

TEST_F(Figures, FaultsInTheFilesAreNamedAndTheRestStillDraws) {
  // Each fault sits beside something valid: the arm's parent does not exist, "tail" is no bone,
  // "spin" is no channel and the head's turning keys go backwards, while the head bone itself is
  // good.
  Write("Bodies/odd.json", R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "shoulder"}, {"name": "head", "parent": "root", "at": [0, 9]}],
    "views": {"side": ["head", "arm"]},
    "animations": {"actor_walk": {"bones": {"tail": {"rotate": [[0, 5]]}, "head": {"spin": [[0, 1]], "rotate": [[1, 5], [0, 2]]}}}}})");
  // No colors are given, so the tint "gold" refers to nothing. The arm part hangs on the bone that
  // was dropped for its missing parent, so that one error in the body leads to a second message
  // here.
  Write("Skeletons/odd.json", R"({"animations": {"actor_walk": 1}, "body": "Bodies/odd",
    "parts": {"head": {"bone": "head", "sprite": "Parts/head", "pivot": [15, 30], "tint": "gold"},
              "arm": {"bone": "arm", "sprite": "Parts/hoe"}}})");
  Write("Skeletons/plain.json", R"({"animations": {"actor_walk": 1}})");
  auto* odd = Make({{"name", "Odd"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "odd"}}}}})
                  ->GetComponent<SkeletonAnimation>();
  // The last message comes from the monk made in SetUp, not from the odd figure. A count of
  // exactly 1 also catches a fault that is reported again and again.
  for (const char* fault : {"bone \"arm\" hangs from \"shoulder\"", "moves \"tail\", which is not a bone",
                            "unknown channel \"spin\"", "key times must rise", "tinted \"gold\"",
                            "part \"arm\" hangs on \"arm\", which is not a bone",
                            "its body Bodies/person has no animation \"actor_sit\""})
    EXPECT_EQ(CountLogged(fault), 1) << fault;
  // Without a front view the first one serves; the head still stands on its bone.
  odd->SetAnimation(0, "actor_walk", true);
  // The arm is left out and the head remains. Its turning keys were refused, so it stands upright
  // on its bone at (0, 9), with its lower left at (-15, 9).
  const auto pieces = odd->Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  ExpectNear(pieces[0].corners[0], {-15, 9});

  auto* plain = Make({{"name", "Plain"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "plain"}}}}})
                    ->GetComponent<SkeletonAnimation>();
  // Lacking a body is a valid set-up: nothing is drawn, but code that plays animations on the
  // figure still gets an entry back.
  EXPECT_TRUE(plain->Pieces().empty()) << "a skeleton without a body is not drawn";
  EXPECT_TRUE(plain->SetAnimation(0, "actor_walk", true)) << "but it still plays";
}

// A figure's back view waits hidden with its template's animation; told to play another
// before it is first shown, it plays that one once shown.
TEST_F(Figures, AFigureShownLaterPlaysWhatItWasToldWhileHidden) {
  const auto hidden = [&](const char* name) {
    return Make({{"name", name},
                 {"active", false},
                 {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "monk"}, {"animation", "actor_idle_b"}, {"loop", true}}}}})
        ->GetComponent<SkeletonAnimation>();
  };
  SkeletonAnimation* told = hidden("Told");
  ASSERT_TRUE(told->SetAnimation(0, "actor_walk", true));
  told->gameObject().SetActive(true);
  EXPECT_EQ(told->CurrentAnimation(), "actor_walk");

  // The counterpart: with no other order given while hidden, the animation from the template plays
  // when the figure is shown.
  SkeletonAnimation* untold = hidden("Untold");
  untold->gameObject().SetActive(true);
  EXPECT_EQ(untold->CurrentAnimation(), "actor_idle_b");
}

TEST_F(Figures, AMapFigureIsDrawnAtItsBodysScaleAmongTheSprites) {
  Write("Map/stone.json", R"({"size": [100, 100], "pivot": [0.5, 0]})");
  figure->gameObject().transform().setPosition({1, -1, -1});
  // A stone a little higher on the map is behind the figure; one lower is in front.
  Make({{"name", "Behind"}, {"position", {1, -0.5f, -0.5f}}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Map/stone"}}}}});
  // This stone's position is lower than the monk's at -1, so it must come after both of his pieces
  // in the list.
  Make({{"name", "Front"}, {"position", {1, -1.5f, -1.5f}}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Map/stone"}}}}});
  const auto items = engine::CollectWorldDrawList();
  // The monk appears twice because the robe and the head are separate items. They stay together
  // and in the view's order, with no stone between them.
  EXPECT_EQ(Order(items), (std::vector<std::string>{"Behind", "Monk", "Monk", "Front"}));
  ASSERT_EQ(items[1].kind, engine::WorldDrawKind::FigurePart);
  // 100 body pixels make a unit: the robe's lower left (-20, 50) is at (0.8, -0.5).
  ExpectNear(items[1].corners[0], Screen(0.8f, -0.5f));
  EXPECT_NEAR(items[1].color.r, 0xC9 / 255.0f, 1e-4f);

  // Turned to walk right, it is mirrored about its feet.
  figure->gameObject().transform().setLocalEulerAngles({0, 180, 0});
  // Half a turn about the upright axis changes the sign of x: the robe's -0.2 becomes +0.2 from
  // the feet at 1, so the corner moves from 0.8 to 1.2 at the same height.
  ExpectNear(engine::CollectWorldDrawList()[1].corners[0], Screen(1.2f, -0.5f));
}

TEST_F(Figures, AnInterfaceFigureStandsInItsRectangle) {
  // The expected numbers below depend on this screen size: its middle is (540, 960), the holder's
  // middle is 100 lower at 860, and half its height of 400 puts the bottom edge at 660.
  engine::Screen::SetSize(1080, 1920);
  engine::World::Instantiate(nlohmann::json::parse(R"({
    "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "match": 0}],
    "children": [{"name": "Holder", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [300, 400]},
                                                   {"type": "SkeletonGraphic", "skeleton": "monk", "animation": "actor_walk"}]}]})"));
  std::vector<engine::UiDrawItem> parts;
  // The list holds every interface item, and those belonging to a figure are told apart by their
  // figure pointer.
  for (const auto& item : engine::CollectUiDrawList())
    if (item.figure) parts.push_back(item);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].figure->CurrentAnimation(), "actor_walk");
  // The 100 × 200 box fits a 300 × 400 rectangle at twice its size, its feet on the
  // rectangle's bottom middle (540, 660): the robe's (-20, 50) is at (500, 760).
  ExpectNear(parts[0].corners[0], {500, 760});
  // Corner 2 is the head's upper right, (15, 130) in the body, doubled to (30, 260) from the feet.
  // The scale is the smaller of 300 / 100 and 400 / 200, so the box fits in both directions.
  ExpectNear(parts[1].corners[2], {540 + 30, 660 + 260});
  EXPECT_EQ(parts[0].sprite->name, "Parts/robe");
}

// A monk whose head can wear other looks: a smile that keeps the head's place, tint and
// back, and a hood hung lower that has a back of its own.
class FigureAttachments : public Figures {
 protected:
  void SetUp() override {
    Figures::SetUp();
    Write("Skeletons/moods.json", R"({
      "animations": {"actor_idle": 2, "actor_idle_b": 1},
      "body": "Bodies/person",
      "colors": {"skin": "#F0C8A0"},
      "parts": {
        "robe": {"bone": "torso", "sprite": "Parts/robe", "pivot": [20, 50]},
        "head": {"bone": "head", "sprite": "Parts/head", "pivot": [15, 30], "tint": "skin",
                 "back": {"sprite": "Parts/head_back"},
                 "attachments": {
                   "head_smile": {"sprite": "Parts/head_smile"},
                   "head_hood": {"sprite": "Parts/hood", "pivot": [15, 20], "tint": "#FFFFFF",
                                 "back": {"sprite": "Parts/hood_back"}}}}}})");
    Write("Parts/head_smile.json", R"({"size": [30, 30]})");
    Write("Parts/hood.json", R"({"size": [30, 40]})");
    Write("Parts/hood_back.json", R"({"size": [30, 40]})");
    // This figure joins the monk from the base fixture, which stays in the world beside it.
    moods = Make({{"name", "Moods"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "moods"}}}}})
                ->GetComponent<SkeletonAnimation>();
  }
  // Each call starts the animation from its first key, where the idle has no turn, so corners seen
  // with different attachments can be compared directly.
  std::vector<FigurePiece> Seen(const char* animation) {
    moods->SetAnimation(0, animation, true);
    return moods->Pieces();
  }
  std::vector<std::string> Drawn() const {
    std::vector<std::string> names;
    // The base fixture's monk is in the same draw list, so items are picked by their game object.
    for (const auto& item : engine::CollectWorldDrawList())
      if (item.object == &moods->gameObject()) names.push_back(item.sprite->name);
    return names;
  }

  SkeletonAnimation* moods = nullptr;
};

TEST_F(FigureAttachments, APartWearsTheAttachmentItIsGivenInEveryView) {
  EXPECT_EQ(moods->Attachment("head"), "head") << "its own look goes by the part's name";
  // Taken before any attachment is set, as the measure for where the smile must appear.
  const auto own = Seen("actor_idle");

  // The smile has no back of its own, so from behind the head's usual back is drawn; the hood
  // brings its own. The last row returns to the part's own look through the part's name.
  struct Case {
    const char* attachment;
    std::vector<std::string> front, back;
  } cases[] = {
      {"head_smile", {"Parts/robe", "Parts/head_smile"}, {"Parts/head_back", "Parts/robe"}},
      {"head_hood", {"Parts/robe", "Parts/hood"}, {"Parts/hood_back", "Parts/robe"}},
      {"head", {"Parts/robe", "Parts/head"}, {"Parts/head_back", "Parts/robe"}},
  };
  for (const Case& c : cases) {
    moods->SetAttachment("head", c.attachment);
    EXPECT_EQ(moods->Attachment("head"), c.attachment);
    EXPECT_EQ(Names(Seen("actor_idle")), c.front) << c.attachment;
    EXPECT_EQ(Names(Seen("actor_idle_b")), c.back) << c.attachment;
    // The back-view idle would still be playing from the line above. Clearing it brings the front
    // view back, which is what the world list is compared with.
    moods->AnimationState()->ClearTracks();
    EXPECT_EQ(Drawn(), c.front) << c.attachment << " in the world's drawing";
  }

  // The smile takes the head's pivot and tint; the hood its own pivot and colour.
  moods->SetAttachment("head", "head_smile");
  const auto smile = Seen("actor_idle");
  ExpectCorners(smile[1], own[1].corners, "smile where the head was");
  EXPECT_NEAR(smile[1].tint.g, 0xC8 / 255.0f, 1e-4f);
  moods->SetAttachment("head", "head_hood");
  const auto hood = Seen("actor_idle");
  // The hood is 40 tall and its pivot lies 20 below its top, so about the head bone at (0, 100) it
  // spans 80 to 120.
  ExpectCorners(hood[1], {Vector2{-15, 80}, {-15, 120}, {15, 120}, {15, 80}}, "the hood hangs by its pivot 20 below its top");
  EXPECT_EQ(hood[1].tint.g, 1.0f);
}

// A refused request is logged and leaves the current choice in place. An unknown part has no
// attachment at all, so asking for it gives no value, not an empty name.
TEST_F(FigureAttachments, WhatTheFigureLacksChangesNothingAndTheSetUpPoseTakesItOff) {
  moods->SetAttachment("head", "head_smile");
  // The smile is worn first, so that keeping the current look can be told apart from falling back
  // to the part's own.
  moods->SetAttachment("head", "head_frown");
  EXPECT_EQ(CountLogged("part \"head\" has no attachment \"head_frown\", so it keeps wearing \"head_smile\""), 1);
  EXPECT_EQ(moods->Attachment("head"), "head_smile");
  moods->SetAttachment("tail", "tail_up");
  EXPECT_EQ(CountLogged("has no part \"tail\""), 1);
  EXPECT_EQ(moods->Attachment("tail"), std::nullopt);

  moods->SetToSetupPose();
  EXPECT_EQ(moods->Attachment("head"), "head");
  EXPECT_EQ(Names(moods->Pieces()), (std::vector<std::string>{"Parts/robe", "Parts/head"}));

  // Another figure of the same skeleton wears its own choice.
  moods->SetAttachment("head", "head_hood");
  auto* twin = Make({{"name", "Twin"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "moods"}}}}})
                   ->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(twin->Attachment("head"), "head");
  // A change of skeleton changes which attachments exist: the monk's head lists none, so the hood
  // known to the former skeleton is refused.
  twin->setSkeletonName("monk");
  twin->SetAttachment("head", "head_hood");
  EXPECT_EQ(twin->Attachment("head"), "head") << "the monk's head has no hood";

  Write("Skeletons/plain.json", R"({"animations": {"actor_walk": 1}})");
  twin->setSkeletonName("plain");
  EXPECT_EQ(twin->Attachment("head"), std::nullopt) << "a figure that is not drawn has no parts";
}

TEST_F(FigureAttachments, FaultyAttachmentsAreNamedAndThePartKeepsItsOwnLook) {
  // Three faults: an attachment that would clash with the name standing for the part's own look,
  // one that is a number, and a list where named attachments are wanted. The good smile sits
  // beside the first two.
  Write("Skeletons/odd_moods.json", R"({"animations": {"actor_idle": 1}, "body": "Bodies/person",
    "parts": {"head": {"bone": "head", "sprite": "Parts/head", "pivot": [15, 30],
                       "attachments": {"head": {"sprite": "Parts/hood"}, "head_bare": 3, "head_smile": {"sprite": "Parts/head_smile"}}},
              "robe": {"bone": "torso", "sprite": "Parts/robe", "attachments": ["robe_red"]}}})");
  auto* odd = Make({{"name", "Odd"}, {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "odd_moods"}}}}})
                  ->GetComponent<SkeletonAnimation>();
  for (const char* fault : {"attachment \"head\" has the part's own name", "attachment \"head_bare\" must be an object",
                            "part \"robe\": \"attachments\" must be an object"})
    EXPECT_EQ(CountLogged(fault), 1) << fault;
  EXPECT_EQ(Names(odd->Pieces()), (std::vector<std::string>{"Parts/robe", "Parts/head"}));
  // One bad entry does not discard its neighbours: the smile can still be put on.
  odd->SetAttachment("head", "head_smile");
  EXPECT_EQ(Names(odd->Pieces()), (std::vector<std::string>{"Parts/robe", "Parts/head_smile"}));
}
