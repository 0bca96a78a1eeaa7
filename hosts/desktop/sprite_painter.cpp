/*
 * Draws sprites and interface images through the painter, from a live picture, an image file or,
 * failing both, a labelled placeholder shape. DrawImage works out the visible region and tries
 * DrawCells for sliced and tiled images before passing the rest to DrawSprite. File images are
 * decoded to pixels, by ReadAhead on several threads or by Read when first needed, and become
 * textures one size at a time. The readAhead_ map holds decoded pixels until TakeRead removes
 * them; textures_ holds the sizes made so far.
 */
#include "hosts/desktop/sprite_painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/image_geometry.h"
#include "hosts/desktop/surface.h"

namespace temple::desktop {
namespace {

constexpr engine::Vector2 kLabelRoom{48, 18};  // screen pixels a name needs to be legible
constexpr int kLeastFineArea = 256 * 256;      // pixels

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

engine::Color Darker(engine::Color c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a}; }

// Clips each region piece to each shape piece: the shape's part that the region shows.
std::vector<Polygon> Intersect(const std::vector<Polygon>& shape, const std::vector<Polygon>& region) {
  std::vector<Polygon> out;
  for (const Polygon& r : region)
    for (const Polygon& s : shape)
      if (Polygon part = ClipConvex(s, r); !part.empty()) out.push_back(std::move(part));
  return out;
}

// Where a sprite of `native` size sits in the frame when it keeps its proportions.
std::pair<engine::Vector2, engine::Vector2> AspectBox(engine::Vector2 frame, engine::Vector2 native) {
  // An empty frame or sprite has no proportions to keep, and would divide by zero below.
  if (frame.x <= 0 || frame.y <= 0 || native.x <= 0 || native.y <= 0) return {{0, 0}, {1, 1}};
  // The tighter side decides: a 50 by 50 sprite in a 200 by 100 frame scales by 2, fills half the
  // width, and sits from 0.25 to 0.75 across.
  const float scale = std::min(frame.x / native.x, frame.y / native.y);
  const engine::Vector2 size{native.x * scale / frame.x, native.y * scale / frame.y};
  const engine::Vector2 min{(1 - size.x) / 2, (1 - size.y) / 2};
  return {min, min + size};
}

}  // namespace

const std::vector<Polygon>& WholeSquare() {
  static const std::vector<Polygon> square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  return square;
}

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
// Slots for sizes that were not drawn are null.
SpritePainter::~SpritePainter() {
  for (auto& [file, textures] : textures_)
    for (SDL_Texture* texture : textures.levels)
      if (texture) SDL_DestroyTexture(texture);
  for (auto& [picture, copy] : pictures_) SDL_DestroyTexture(copy.texture);
}

// Keeps one texture per picture, found by its address: made anew when the size changes, refilled
// when the revision does. A failed creation is tried again on the next call.
SDL_Texture* SpritePainter::PictureTexture(const engine::Texture2D& picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return nullptr;
  PictureCopy& copy = pictures_[&picture];
  if (copy.texture && (copy.width != picture.width() || copy.height != picture.height())) {
    painter_.Flush();  // the batch may draw the old one
    SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
  }
  if (!copy.texture) {
    copy.texture = SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     picture.width(), picture.height());
    if (!copy.texture) return nullptr;
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    copy.width = picture.width();
    copy.height = picture.height();
    // Differing from the current revision is what makes the check below upload the first pixels.
    copy.revision = picture.revision() + 1;  // never taken yet
  }
  if (copy.revision != picture.revision()) {
    // Draws already queued should show the old pixels, so they go out before the texture changes.
    painter_.Flush();
    SDL_UpdateTexture(copy.texture, nullptr, picture.pixels().data(), picture.width() * 4);
    copy.revision = picture.revision();
  }
  return copy.texture;
}

void SpritePainter::DrawPicture(const Frame& frame, const engine::Texture2D& picture, engine::Rect uv,
                                engine::Color tint) {
  SDL_Texture* texture = PictureTexture(picture);
  if (!texture) return;
  // The software renderer's textured triangles look up the texel at the far edge, past
  // the picture's last row; a whole picture (a movie's frame) goes the painter's way for
  // a whole texture, which copies it where it can.
  if (uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1) {
    painter_.Texture(frame, WholeSquare(), texture, tint);
    return;
  }
  painter_.TexturePart(frame, {0, 0}, {1, 1}, {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height}, texture, tint);
}

// Touches no member and hands its error back instead of logging it, so that ReadAhead can run it
// on several threads at once.
std::optional<Pixels> SpritePainter::Decode(const std::string& path, std::string& error) {
  Surface loaded(IMG_Load(path.c_str()));
  Surface argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!argb) {
    error = IMG_GetError();
    return std::nullopt;
  }
  Pixels pixels{argb->w, argb->h, {}};
  pixels.argb.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  // Row by row, because SDL may pad its rows, while Pixels packs them at four bytes a pixel.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&pixels.argb[static_cast<size_t>(y) * static_cast<size_t>(argb->w)],
                static_cast<const Uint8*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  return pixels;
}

std::optional<Pixels> SpritePainter::Read(const std::string& file) {
  const auto path = engine::Resources::Resolve(file, {""});
  if (!path) {
    engine::Log::Error("sprite image \"" + file + "\" is not under the resource root");
    return std::nullopt;
  }
  std::string error;
  auto pixels = Decode(path->string(), error);
  if (!pixels) engine::Log::Error("cannot draw \"" + file + "\": " + error);
  return pixels;
}

// Decodes the files of coming sprites in parallel. Choosing the files, logging and storing stay on
// the calling thread; the workers only decode, and textures are made later, when something is
// drawn.
void SpritePainter::ReadAhead(const std::vector<const engine::Sprite*>& sprites) {
  struct Job {
    // Points into the caller's sprite, which has to live until the results are stored.
    const std::string* file;
    std::string path;
    std::uintmax_t bytes = 0;
    std::string error;
    std::optional<Pixels> pixels;
  };
  std::vector<Job> jobs;
  for (const engine::Sprite* sprite : sprites) {
    const std::string& file = sprite->file;
    // A file that could not be read also has an entry in one of the maps, so it is not tried again
    // here.
    if (sprite->texture || file.empty() || textures_.contains(file) || readAhead_.contains(file)) continue;
    if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return *job.file == file; })) continue;
    // Found here, where a refused path may be logged; a missing file is left to Read.
    if (const auto path = engine::Resources::Resolve(file, {""})) {
      std::error_code ec;
      const std::uintmax_t bytes = std::filesystem::file_size(*path, ec);
      // A file whose size cannot be read counts as 0 and sorts to the end.
      jobs.push_back({&file, path->string(), ec ? 0 : bytes, {}, {}});
    }
  }
  if (jobs.size() < 2) return;  // nothing to gain over reading it when drawn
  // The largest first, so that no large file starts last and keeps the frame waiting alone.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.bytes > b.bytes; });
  // Each increment hands out a different index, so no two threads write the same job, and the
  // vector no longer grows once they start.
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) jobs[i].pixels = Decode(jobs[i].path, jobs[i].error);
  };
  // The calling thread works too, so three files on eight cores start two workers. The core count
  // may be reported as 0, which is taken as 1.
  const size_t threads = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::jthread> workers;
  // SDL keeps a failed read's message per thread; a thread SDL did not make frees it itself.
  for (size_t t = 1; t < threads; ++t)
    workers.emplace_back([&] {
      work();
      SDL_TLSCleanup();
    });
  work();
  workers.clear();  // joins
  // A failure is stored as an empty entry, so that TakeRead passes it on without reading the file
  // and logging it a second time.
  for (Job& job : jobs) {
    if (!job.pixels) engine::Log::Error("cannot draw \"" + *job.file + "\": " + job.error);
    readAhead_.emplace(*job.file, std::move(job.pixels));
  }
}

// Takes the full-size pixels and shrinks its own copy: the fine chain goes to its size in one
// step, the other halves `index` times, so 256 wide at index 2 becomes 64.
SDL_Texture* SpritePainter::MakeLevel(Pixels level, int index, bool fine) {
  if (fine) {
    const engine::Vector2 size = FineLevelSize({static_cast<float>(level.width), static_cast<float>(level.height)}, index);
    level = Shrink(level, static_cast<int>(size.x), static_cast<int>(size.y));
  } else {
    for (int i = 0; i < index; ++i) level = Halve(level);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, level.width, level.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, level.argb.data(), level.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

std::optional<Pixels> SpritePainter::TakeRead(const std::string& file) {
  // Taking the entry out frees the map of the pixels; an entry that is there but empty is a known
  // failure and is returned as such.
  auto ahead = readAhead_.extract(file);
  return ahead ? std::move(ahead.mapped()) : Read(file);
}

// Fills `read` only when the entry is new and the file could be decoded, so that the caller can
// use those pixels instead of decoding again. A failed file gets an entry without levels, which
// stops later attempts.
SpritePainter::Textures& SpritePainter::EntryOf(const std::string& file, std::optional<Pixels>& read) {
  if (const auto it = textures_.find(file); it != textures_.end()) return it->second;
  read = TakeRead(file);
  Textures textures;
  if (read) {
    textures.size = {static_cast<float>(read->width), static_cast<float>(read->height)};
    // Large art on an accelerated renderer takes the finer chain: most of the memory
    // its copies take is there. Small art keeps halves, so that parts of one figure
    // drawn at slightly different sizes still share a copy and a draw call.
    textures.fine = painter_.batches() && read->width * read->height >= kLeastFineArea;
    // The full size plus one for each halving until both sides are 1: 256 by 64 takes 8 halvings,
    // so 9 levels.
    int count = 1;
    if (textures.fine)
      count = FineLevels(textures.size);
    else
      for (int w = read->width, h = read->height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2)) ++count;
    // Only the slots are set up here; TextureOf makes a level the first time its size is drawn.
    textures.levels.assign(static_cast<size_t>(count), nullptr);
    textures.opaque = std::all_of(read->argb.begin(), read->argb.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
  }
  return textures_.emplace(file, std::move(textures)).first->second;
}

bool SpritePainter::IsOpaque(const engine::Sprite& sprite) {
  if (sprite.texture || sprite.file.empty()) return false;
  std::optional<Pixels> read;
  const bool opaque = EntryOf(sprite.file, read).opaque;
  // Puts back the pixels EntryOf has just decoded, for TextureOf to take when the sprite is drawn.
  if (read) readAhead_.emplace(sprite.file, std::move(read));
  return opaque;
}

SDL_Texture* SpritePainter::TextureOf(const std::string& file, engine::Vector2 drawn) {
  std::optional<Pixels> read;
  Textures& textures = EntryOf(file, read);
  // The file could not be read; DrawSprite answers the null with a placeholder.
  if (textures.levels.empty()) return nullptr;
  const auto level = static_cast<size_t>(textures.fine ? FineLevel(textures.size, drawn)
                                                             : MipLevel(textures.size, drawn, static_cast<int>(textures.levels.size())));
  if (!textures.levels[level]) {
    // Pixels are not kept once a level is made, so another level of the same file usually means
    // reading it again.
    if (!read) read = TakeRead(file);
    if (read) textures.levels[level] = MakeLevel(std::move(*read), static_cast<int>(level), textures.fine);
  }
  return textures.levels[level];
}

// Returns false when the image is neither sliced nor tiled or has no file texture, and DrawImage
// then draws it as one piece.
bool SpritePainter::DrawCells(const Frame& frame, const engine::Image& image, float pixelScale) {
  const engine::Sprite& sprite = *image.sprite();
  const bool sliced = image.type() == engine::ImageType::Sliced && sprite.sliced();
  if (!sliced && image.type() != engine::ImageType::Tiled) return false;
  // The borders are drawn at the sprite's own size times the interface's scale.
  SDL_Texture* texture = sprite.file.empty() ? nullptr : TextureOf(sprite.file, sprite.size * pixelScale);
  if (!texture || pixelScale <= 0) return false;
  const engine::Vector2 pixels = frame.PixelSize();
  // Cells are laid out in interface units: 300 pixels at scale 2 are 150 units, so borders do not
  // stretch with the frame.
  const engine::Vector2 units{pixels.x / pixelScale, pixels.y / pixelScale};
  for (const engine::ImageCell& cell : sliced ? engine::SlicedCells(units, sprite) : engine::TiledCells(units, sprite))
    painter_.TexturePart(frame, cell.min, cell.max, cell.uvMin, cell.uvMax, texture, image.color());
  return true;
}

void SpritePainter::DrawImage(const Frame& frame, const engine::Image& image, float pixelScale, bool label) {
  const std::vector<Polygon> region =
      image.type() == engine::ImageType::Filled
          ? ClipToFill(WholeSquare(), image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount())
          : WholeSquare();
  // A name over part of a fill would read as cut off.
  label = label && region.size() == 1 && region.front() == WholeSquare().front();
  const engine::Sprite* sprite = image.sprite().get();
  // An image without a sprite is a plain coloured area, still cut to its fill.
  if (!sprite) {
    painter_.Fill(frame, region, image.color());
    return;
  }
  if (DrawCells(frame, image, pixelScale)) return;
  if (image.preserveAspect()) {
    const auto [min, max] = AspectBox(frame.PixelSize(), sprite->size);
    // The region applies to the reduced frame, so a half fill shows half of the picture and not
    // half of the element.
    DrawSprite(frame.Part(min, max), *sprite, image.color(), region, label);
  } else {
    DrawSprite(frame, *sprite, image.color(), region, label);
  }
}

void SpritePainter::DrawSprite(const Frame& frame, const engine::Sprite& sprite, engine::Color tint,
                               const std::vector<Polygon>& region, bool label) {
  // A live picture comes before a file. If its texture cannot be made, nothing is drawn, not even
  // the placeholder.
  if (sprite.texture) {
    if (SDL_Texture* texture = PictureTexture(*sprite.texture)) painter_.Texture(frame, region, texture, tint);
    return;
  }
  if (SDL_Texture* texture = sprite.file.empty() ? nullptr : TextureOf(sprite.file, frame.PixelSize())) {
    painter_.Texture(frame, region, texture, tint);
    return;
  }
  DrawPlaceholder(frame, sprite, tint, region, label);
}

void SpritePainter::DrawPlaceholder(const Frame& frame, const engine::Sprite& sprite, engine::Color tint,
                                    const std::vector<Polygon>& region, bool label) {
  const engine::Vector2 pixels = frame.PixelSize();
  const engine::Color color = Times(sprite.color, tint);
  const std::vector<Polygon> outline = ShapePolygons(sprite.shape, pixels);
  // The whole outline goes down in the darker colour first; the body drawn over it leaves only a
  // rim showing as the border.
  painter_.Fill(frame, Intersect(outline, region), Darker(color));
  // Four hundredths of the shorter side, from 1 to 3 pixels: 50 pixels gives 2.
  const float border = std::clamp(std::min(pixels.x, pixels.y) * 0.04f, 1.0f, 3.0f);
  // Without room between the borders there is no body, and the divisors 1 - 2 * inset below stay
  // above zero.
  if (pixels.x > 2 * border && pixels.y > 2 * border) {
    const engine::Vector2 inset{border / pixels.x, border / pixels.y};
    const Frame inner = frame.Part(inset, {1 - inset.x, 1 - inset.y});
    const std::vector<Polygon> body = ShapePolygons(sprite.shape, inner.PixelSize());
    // The region is in the outer frame's square; carry it into the inner one.
    std::vector<Polygon> innerRegion = region;
    // With an inset of 0.02, 0.5 stays 0.5 while 0 becomes about -0.021. Points outside the square
    // do no harm, as Intersect cuts them to the body.
    for (Polygon& piece : innerRegion)
      for (engine::Vector2& p : piece) p = {(p.x - inset.x) / (1 - 2 * inset.x), (p.y - inset.y) / (1 - 2 * inset.y)};
    painter_.Fill(inner, Intersect(body, innerRegion), color);
  }
  if (!label || pixels.x < kLabelRoom.x || pixels.y < kLabelRoom.y) return;
  // Green weighs most in how bright a colour looks. White gives 1 and gets dark text, pure red
  // gives 0.3 and gets white.
  const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  TextStyle style;
  // A quarter of the height within 9 to 16: 48 pixels gives 12, and the lowest labelled height,
  // 18, is raised from 4.5 to 9.
  style.fontSize = static_cast<int>(std::clamp(pixels.y / 4, 9.0f, 16.0f));
  style.alignment = engine::TextAnchor::MiddleCenter;
  style.color = luminance > 0.55f ? engine::Color{0.1f, 0.1f, 0.1f, color.a} : engine::Color{1, 1, 1, color.a};
  texts_.Draw(frame, pixels, 1, sprite.name, style);
}

}  // namespace temple::desktop
