"""Who is who: every person figure of the temple as a row of choices from the part
families (people.py). Keys of a row:

  build      people.ADULT, BROAD or CHILD
  skin       "skin" or "tan" (sun-browned)
  face       eyes, brows, mouth, blush, lips, extras (see people.face)
  head_marks the dots of a monk's vows on a shaven crown
  hair       (style, hue[, ornament]); long: (hue, length) of hair hanging behind
  tail       hue of a high ponytail
  beard      (style, hue)
  hat        (style, hue[, accent])
  chest      the upper garment (people.chest); skirt: the lower one (people.skirt)
  arms       (style, cloth[, cuff]); legs: dict of people.leg's choices
  back       what is carried on the back; waist: what hangs at the belt
  pace       how long a stride takes against an adult's (older is slower)

Monks' robes say their place: saffron for the ordained, red and gilt robes over the
shoulder for those who lead, brown for the elders, grey for novices. Retainers keep
their own clothes and wear the temple's saffron band across the chest.
"""
from people import ADULT, BROAD, CHILD

TEMPLE_BAND = "robe"

VISITORS = {
    # 1, a poor scholar: a faded, patched gown, a square cap, his books on his back.
    "actor_m_1": dict(build=ADULT, face=dict(brows="worried", mouth="smile", blush=False),
                      hair=("short", "soot"), hat=("scholar", "soot"),
                      chest=dict(cloth="indigo", collar="cream", under="paper", sash="indigo_dark", patches=["hemp_light"]),
                      skirt=dict(cloth="indigo", patches=["hemp_light"]), arms=("wide", "indigo", "paper"), back="bookbox"),
    # 2, a rich merchant: stout, plum silk strewn with gilt coins, a skullcap and jade.
    "actor_m_2": dict(build=BROAD, face=dict(eyes="smile", mouth="grin"), beard=("moustache", "soot"),
                      hair=("short", "soot"), hat=("skullcap", "soot", "jade"),
                      chest=dict(cloth="plum", collar="plum_dark", under="cream", dots="gold", sash="soot", trim="gold",
                                 pendant="jade"),
                      skirt=dict(cloth="plum"), arms=("wide", "plum", "plum_dark"), waist="pouch", legs=dict(shoe="boot")),
    # 3, a young farmer: browned by the sun, a straw hat, a hemp jacket, trousers rolled.
    "actor_m_3": dict(skin="tan", face=dict(brows="thick", mouth="grin", extras=["freckles"], blush=False),
                      hair=("short", "soot"), hat=("straw", "hemp", "lacquer"),
                      chest=dict(cloth="hemp", collar="hemp_dark", under="tan", sash="indigo", towel="paper"),
                      skirt=dict(cloth="hemp", length="tunic"), arms=("rolled", "hemp"),
                      legs=dict(trousers="indigo", rolled=True, shoe="sandal")),
    # 4, the inn's runner: quick, a cloth over his shoulder, an apron, a little cap.
    "actor_m_4": dict(face=dict(eyes="round", mouth="grin"), hair=("short", "soot"), hat=("cap", "paper", "teal"),
                      chest=dict(cloth="teal", collar="paper", under="cream", sash="teal_dark", towel="paper"),
                      skirt=dict(cloth="teal", length="tunic", apron="paper"), arms=("narrow", "teal", "paper"),
                      legs=dict(trousers="soot"), pace=0.85),
    # 5, an old fisherman: a wide bamboo hat, a straw cape, his rod over his shoulder.
    "actor_m_5": dict(skin="tan", face=dict(eyes="old", brows="white", extras=["wrinkles"]), beard=("long", "snow"),
                      hair=("crown", "snow"), hat=("bamboo", "hemp"),
                      chest=dict(cloth="indigo", collar="indigo_dark", under="tan", fur="hemp", sash="hemp_dark"),
                      skirt=dict(cloth="indigo", length="knee"), arms=("narrow", "indigo"),
                      legs=dict(trousers="indigo", rolled=True, shoe="bare"), back="rod", pace=1.25),
    # 6, a white-haired elder: a long white beard, a grey gown, a gourd at his belt.
    "actor_m_6": dict(face=dict(eyes="old", brows="white", extras=["wrinkles"]), beard=("full", "snow"),
                      hair=("topknot", "snow", "wood"),
                      chest=dict(cloth="grey", collar="paper", under="cream", sash="umber"),
                      skirt=dict(cloth="grey"), arms=("wide", "grey", "paper_shade"), waist="gourd", pace=1.3),
    # 7, the butcher: broad, bare-armed in a vest and a long apron, a cleaver at his side.
    "actor_m_7": dict(build=BROAD, skin="tan", face=dict(brows="thick", mouth="grin", extras=["stubble"], blush=False),
                      hair=("short", "soot"), hat=("band", "indigo"),
                      chest=dict(cloth="umber", style="vest", under="tan", sash="soot"),
                      skirt=dict(cloth="soot", length="knee", apron="paper"), arms=("bare", "umber"),
                      legs=dict(trousers="soot"), waist="cleaver"),
    # 8, a peddler on the road: his wares stacked in a frame on his back, wrapped shins.
    "actor_m_8": dict(skin="tan", face=dict(eyes="narrow", mouth="smile"), beard=("goatee", "soot"),
                      hair=("topknot", "soot", "umber"),
                      chest=dict(cloth="teal", collar="teal_dark", under="cream", sash="hemp"),
                      skirt=dict(cloth="teal", length="knee"), arms=("narrow", "teal"),
                      legs=dict(trousers="teal", wraps="paper_shade", shoe="sandal"), back="pack"),
    # 9, a wandering swordsman: white-clad, a red band in his long hair, a sword on his back.
    "actor_m_9": dict(face=dict(brows="fierce", mouth="flat", blush=False), hair=("topknot", "soot"), long=("soot", 26),
                      hat=("band", "lacquer"),
                      chest=dict(cloth="paper", collar="teal", under="cream", sash="teal", tails=True),
                      skirt=dict(cloth="paper", hem="teal"), arms=("narrow", "paper", "teal"),
                      legs=dict(trousers="soot", shoe="boot"), back="sword"),
    # 10, an old beggar: rags and patches, grey hair every way, barefoot, a gourd.
    "actor_m_10": dict(skin="tan", face=dict(eyes="old", brows="white", mouth="grin", extras=["wrinkles"], blush=False),
                       beard=("full", "grey"), hair=("messy", "grey"),
                       chest=dict(cloth="hemp", collar="hemp_dark", under="tan", sash="umber",
                                  patches=["stone", "umber_light", "paper_shade"]),
                       skirt=dict(cloth="hemp", length="rags", patches=["stone", "umber_light"]), arms=("rolled", "hemp"),
                       legs=dict(trousers="hemp", rolled=True, shoe="bare"), waist="gourd", pace=1.3),
    # 11, a rich young lady: rose silk over an ivory skirt, flowers in her hair.
    "actor_f_1": dict(face=dict(eyes="round", lashes=True, brows="thin", mouth="small", blush_tone="rose_light"),
                      hair=("bun", "soot", "rose"),
                      chest=dict(cloth="rose", collar="paper_light", under="cream", sash="paper_light", tails=True),
                      skirt=dict(cloth="paper", length="dress", panel="rose_light", panel_trim="rose"),
                      arms=("wide", "rose", "paper_light"), waist="purse"),
    # 12, a noble lady: plum silk, gilt pins in a high bun, a jade pendant.
    "actor_f_2": dict(face=dict(eyes="dot", lashes=True, brows="thin", mouth="small", lips="lacquer_dark"),
                      hair=("bun", "soot", "jade"),
                      chest=dict(cloth="plum", collar="gold_dark", under="cream", sash="plum_dark", trim="gold", pendant="jade"),
                      skirt=dict(cloth="plum", length="dress", panel="paper_light", panel_trim="gold"),
                      arms=("wide", "plum", "paper_light")),
    # 13, a vegetable-growing aunt: plump, a head scarf, greens in a basket on her back.
    "actor_f_3": dict(build=BROAD, skin="tan", face=dict(eyes="smile", mouth="grin"), hair=("scarf", "soot", "indigo"),
                      chest=dict(cloth="jade", collar="jade_dark", under="cream", sash="hemp"),
                      skirt=dict(cloth="indigo", length="knee", apron="hemp"), arms=("rolled", "jade"),
                      legs=dict(trousers="indigo"), back="basket"),
    # 14, the shop's keeper: a shrewd smile, a brown gown, her abacus at her belt.
    "actor_f_4": dict(face=dict(eyes="narrow", brows="thin", mouth="smile", lips="rose_dark"), hair=("bun", "soot"),
                      chest=dict(cloth="umber", collar="paper", under="cream", sash="soot"),
                      skirt=dict(cloth="umber", apron="paper"), arms=("narrow", "umber", "paper"), waist="abacus"),
    # 15, the mountain's bandit queen: a fur collar, a red band, a saber on her back.
    "actor_f_5": dict(build=BROAD, skin="tan", face=dict(brows="fierce", mouth="grin", extras=["scar"], blush=False),
                      hair=("ponytail", "soot"), tail=("soot", "lacquer"), hat=("band", "lacquer"),
                      chest=dict(cloth="umber", collar="soot", under="cream", fur="hemp", sash="lacquer"),
                      skirt=dict(cloth="umber", length="knee", hem="umber_dark"), arms=("narrow", "umber", "soot"),
                      legs=dict(trousers="soot", shoe="boot"), back="saber"),
    # 16, the matchmaker: a red jacket over a black skirt, a big red flower, a mole, a fan.
    "actor_f_6": dict(build=BROAD, face=dict(eyes="smile", brows="thin", mouth="grin", blush_tone="rose_light",
                                             extras=["mole"]),
                      hair=("bun", "soot", "lacquer"),
                      chest=dict(cloth="lacquer", collar="paper", under="cream", dots="rose_light", sash="soot"),
                      skirt=dict(cloth="soot"), arms=("wide", "lacquer", "paper"), waist="fan"),
    # 17, a lady in celadon: plain and quiet, her long hair down.
    "actor_f_7": dict(face=dict(lashes=True, brows="thin", mouth="small", blush=False), hair=("long", "soot"),
                      long=("soot", 44),
                      chest=dict(cloth="teal", collar="paper_light", under="cream", sash="teal_light"),
                      skirt=dict(cloth="teal", length="dress", hem="teal_dark"), arms=("wide", "teal", "teal_light")),
    # 18, the flower of the town's stage: red and gilt, flowers piled in her hair.
    "actor_f_8": dict(face=dict(eyes="round", lashes=True, brows="thin", mouth="small", lips="lacquer_dark",
                                blush_tone="rose_light", extras=["flower"]),
                      hair=("bun", "soot", "rose"), hat=("phoenix", "gold", "rose"),
                      chest=dict(cloth="lacquer", collar="gold_dark", under="rose_light", dots="gold", sash="rose", tails=True),
                      skirt=dict(cloth="lacquer", length="dress", panel="rose_light", panel_trim="gold"),
                      arms=("wide", "lacquer", "rose_light"), waist="fan"),
    # 19, a round-faced maid: twin buns with green ribbons, a green jacket.
    "actor_f_9": dict(build=BROAD, face=dict(eyes="round", mouth="o", blush_tone="rose_light"),
                      hair=("twin", "soot", "jade"),
                      chest=dict(cloth="jade", collar="paper", under="cream", sash="paper"),
                      skirt=dict(cloth="jade", hem="jade_dark"), arms=("narrow", "jade", "paper")),
    # 20, the constable: black with red trims, a tasselled cap, a sword at her hip.
    "actor_f_10": dict(face=dict(brows="fierce", mouth="flat", blush=False), hair=("ponytail", "soot"),
                       tail=("soot", "lacquer"), hat=("constable", "soot", "lacquer"),
                       chest=dict(cloth="soot", collar="lacquer", under="cream", sash="lacquer"),
                       skirt=dict(cloth="soot", length="knee", hem="lacquer"), arms=("narrow", "soot", "lacquer"),
                       legs=dict(trousers="soot", shoe="boot"), waist="sword"),
    # 21, a little boy: a tuft of hair, a red bib, green trousers.
    "actor_k_1": dict(build=CHILD, face=dict(eyes="round", mouth="grin"), hair=("tuft", "soot", "lacquer"),
                      chest=dict(cloth="lacquer", style="bib", bib="lacquer"),
                      skirt=dict(cloth="jade", length="tunic"), arms=("bare", "skin"),
                      legs=dict(trousers="jade"), pace=0.8),
    # 22, a little girl: twin buns with red ribbons, a rose jacket.
    "actor_k_2": dict(build=CHILD, face=dict(eyes="round", lashes=True, mouth="smile", blush_tone="rose_light"),
                      hair=("twin", "soot", "lacquer"),
                      chest=dict(cloth="rose", collar="paper", under="cream", sash="lacquer"),
                      skirt=dict(cloth="rose", length="knee"), arms=("narrow", "rose", "paper"),
                      legs=dict(trousers="paper"), pace=0.8),
}

MONKS = {
    # 1, the one monk who stayed: saffron under the red robe of the one who keeps the temple.
    "monk_1": dict(face=dict(), head_marks=3,
                   chest=dict(cloth="robe", style="kasaya", kasaya="lacquer", collar="robe_dark", under="cream"),
                   skirt=dict(cloth="robe"), arms=("wide", "robe")),
    # 2, his younger brother, who never tires: sleeves pushed back for work.
    "monk_2": dict(face=dict(eyes="smile", mouth="grin"), head_marks=3,
                   chest=dict(cloth="robe", style="drape", collar="robe_dark", under="cream", sash="robe_dark"),
                   skirt=dict(cloth="robe", length="knee"), arms=("rolled", "robe"),
                   legs=dict(trousers="robe", wraps="paper_shade")),
    # 3, the youngest: a child novice in grey, a tuft left on his crown.
    "monk_3": dict(build=CHILD, face=dict(eyes="round", mouth="o"), hair=("tuft", "soot"),
                   chest=dict(cloth="grey", collar="paper", under="cream", sash="stone_dark"),
                   skirt=dict(cloth="grey", length="knee"), arms=("narrow", "grey"), legs=dict(trousers="grey"), pace=0.8),
    # 4, back from years on the road: an elder's brown, beads, a bundle, straw sandals.
    "monk_4": dict(skin="tan", face=dict(eyes="old", brows="white", extras=["wrinkles"]), head_marks=6,
                   beard=("goatee", "snow"),
                   chest=dict(cloth="umber", collar="umber_dark", under="cream", beads="wood", sash="umber_dark"),
                   skirt=dict(cloth="umber"), arms=("wide", "umber"),
                   legs=dict(trousers="umber", wraps="paper_shade", shoe="sandal"), back="bundle", pace=1.15),
    # 5, the fighting brother: broad, a short robe, wrapped shins.
    "monk_5": dict(build=BROAD, skin="tan", face=dict(brows="thick", mouth="flat", blush=False), head_marks=3,
                   chest=dict(cloth="robe", collar="robe_dark", under="cream", sash="soot", tails=True),
                   skirt=dict(cloth="robe", length="tunic"), arms=("rolled", "robe"),
                   legs=dict(trousers="soot", wraps="paper_shade")),
    # 6, the long-haired brother: a past of his own, his hair left long.
    "monk_6": dict(face=dict(eyes="narrow", mouth="smile", blush=False), hair=("long", "soot"), long=("soot", 30),
                   chest=dict(cloth="robe", style="drape", collar="robe_dark", under="cream"),
                   skirt=dict(cloth="robe"), arms=("wide", "robe")),
    # 7, the long-browed master, the old abbot's brother and a craftsman: brown and red.
    "monk_7": dict(face=dict(eyes="old", brows="long", extras=["wrinkles"]), head_marks=6,
                   chest=dict(cloth="umber", style="kasaya", kasaya="lacquer", collar="umber_dark", under="cream"),
                   skirt=dict(cloth="umber"), arms=("wide", "umber"), waist="pouch", pace=1.25),
    # 8, the little novice who is always hungry: round cheeks, a patched grey robe.
    "monk_8": dict(build=CHILD, face=dict(eyes="round", mouth="o", blush_tone="rose_light"),
                   chest=dict(cloth="grey", collar="paper", under="cream", sash="robe", patches=["paper_shade"]),
                   skirt=dict(cloth="grey", length="knee", patches=["paper_shade"]), arms=("narrow", "grey"),
                   legs=dict(trousers="grey"), waist="pouch", pace=0.8),
    # 9, the uncle who faces the wall: never without his bamboo hat, a grey beard, beads.
    "monk_9": dict(face=dict(eyes="closed", brows="white", mouth="flat"), head_marks=6, beard=("full", "grey"),
                   hat=("bamboo", "hemp"),
                   chest=dict(cloth="umber", collar="umber_dark", under="cream", beads="wood", sash="umber_dark"),
                   skirt=dict(cloth="umber"), arms=("wide", "umber"), pace=1.2),
    # 10, the honest, sturdy young monk who understands nothing: grey, broad, beaming.
    "monk_10": dict(build=BROAD, face=dict(eyes="dot", mouth="grin"),
                    chest=dict(cloth="grey", collar="paper", under="cream", sash="robe"),
                    skirt=dict(cloth="grey"), arms=("narrow", "grey")),
    # Retainers: their own clothes and the temple's band.
    # 11, a strong labourer freed from his chains: bare arms, a vest.
    "monk_11": dict(build=BROAD, skin="tan", face=dict(brows="thick", mouth="grin", extras=["stubble"], blush=False),
                    hair=("short", "soot"), hat=("band", "indigo"),
                    chest=dict(cloth="indigo", style="vest", under="tan", sash="soot", band=TEMPLE_BAND),
                    skirt=dict(cloth="indigo", length="tunic"), arms=("bare", "indigo"),
                    legs=dict(trousers="indigo", rolled=True, shoe="sandal")),
    # 12, a hard worker: hemp, a towel round his shoulder.
    "monk_12": dict(skin="tan", face=dict(mouth="smile"), hair=("topknot", "soot"),
                    chest=dict(cloth="hemp", collar="hemp_dark", under="tan", towel="paper", band=TEMPLE_BAND, sash="umber"),
                    skirt=dict(cloth="hemp", length="tunic"), arms=("rolled", "hemp"),
                    legs=dict(trousers="umber", wraps="hemp")),
    # 13, a young seamstress: ivory and indigo, a plain bun.
    "monk_13": dict(face=dict(eyes="round", lashes=True, brows="thin", mouth="small"), hair=("bun", "soot", "indigo"),
                    chest=dict(cloth="paper", collar="indigo", under="cream", sash="indigo", band=TEMPLE_BAND),
                    skirt=dict(cloth="indigo", length="dress"), arms=("narrow", "paper", "indigo")),
    # 14, a wronged official: a red gown with its rank square, a winged gauze hat.
    "monk_14": dict(face=dict(brows="thick", mouth="frown"), beard=("goatee", "soot"), hair=("short", "soot"),
                    hat=("official", "soot"),
                    chest=dict(cloth="lacquer", style="round", collar="lacquer_dark", badge="indigo", sash="soot", trim="gold",
                               band=TEMPLE_BAND),
                    skirt=dict(cloth="lacquer"), arms=("wide", "lacquer"), legs=dict(shoe="boot")),
    # 15, a palace attendant: indigo court dress, an attendant's hat, no beard.
    "monk_15": dict(face=dict(eyes="narrow", brows="thin", mouth="smile"), hair=("short", "soot"), hat=("palace", "soot", "gold"),
                    chest=dict(cloth="indigo", style="round", collar="indigo_dark", badge="paper", sash="soot", band=TEMPLE_BAND),
                    skirt=dict(cloth="indigo"), arms=("wide", "indigo"), legs=dict(shoe="boot"), pace=1.1),
    # 16, a girl raised on the streets: freckles, a ponytail, sleeves rolled.
    "monk_16": dict(face=dict(mouth="grin", extras=["freckles"]), hair=("ponytail", "soot"), tail=("soot", "jade"),
                    chest=dict(cloth="jade", collar="jade_dark", under="cream", sash="indigo", band=TEMPLE_BAND),
                    skirt=dict(cloth="jade", length="tunic"), arms=("rolled", "jade"), legs=dict(trousers="indigo"), pace=0.9),
    # 17, a general: bronze scales over red, a plumed helmet, a black beard.
    "monk_17": dict(build=BROAD, face=dict(brows="fierce", mouth="flat", blush=False), beard=("full", "soot"),
                    hat=("helmet", "copper", "lacquer"),
                    chest=dict(cloth="lacquer", style="armour", band=TEMPLE_BAND),
                    skirt=dict(cloth="lacquer", length="armour"), arms=("armour", "lacquer"),
                    legs=dict(trousers="lacquer", shoe="boot")),
    # 18, a princess in hiding: ivory and gilt, a phoenix crown on her high bun.
    "monk_18": dict(face=dict(eyes="round", lashes=True, brows="thin", mouth="small", lips="lacquer_dark",
                              blush_tone="rose_light", extras=["flower"]),
                    hair=("bun", "soot"), hat=("phoenix", "gold", "lacquer"),
                    chest=dict(cloth="paper", collar="lacquer", under="rose_light", dots="gold", sash="rose", tails=True,
                               band=TEMPLE_BAND),
                    skirt=dict(cloth="rose", length="dress", panel="paper_light", panel_trim="gold"),
                    arms=("wide", "paper", "rose")),
}

STORY = {
    # The man in black of the story: hooded, masked, a sword at his belt.
    "npc_2": dict(face=dict(eyes="narrow", brows="fierce", extras=["mask"], blush=False), hat=("hood", "soot"),
                  chest=dict(cloth="soot", collar="soot_dark", under="soot_light", sash="soot_light"),
                  skirt=dict(cloth="soot", length="knee"), arms=("narrow", "soot", "soot_dark"),
                  legs=dict(trousers="soot", shoe="boot", wraps="soot_light"), waist="sword"),
}

GUIDE = {
    # The old steward who kept the temple through the bad years and greets the new abbot:
    # white brows and a white goatee over a kind smile, the vows' dots, saffron with a
    # brown sash and his beads.
    "steward": dict(face=dict(eyes="smile", brows="white", mouth="smile", extras=["wrinkles"]), head_marks=6,
                    beard=("goatee", "snow"),
                    chest=dict(cloth="robe", style="drape", collar="robe_dark", under="cream", beads="wood", sash="umber"),
                    skirt=dict(cloth="robe"), arms=("wide", "robe"), pace=1.2),
}

PEOPLE = {**VISITORS, **MONKS, **STORY, **GUIDE}

# The same visitors in other dyes: on the street each kind's figures wear its looks in
# turn (its own first), so that two of a kind walking one after the other differ. A look
# swaps hues of the row, each with its dark and light tones; what is not named stays.
LOOKS = {
    "actor_m_1": [{"indigo": "umber"}, {"indigo": "teal"}],
    "actor_m_2": [{"plum": "teal"}, {"plum": "rosewood"}],
    "actor_m_3": [{"hemp": "straw"}, {"indigo": "teal"}],
    "actor_m_4": [{"teal": "indigo"}, {"teal": "umber"}],
    "actor_m_5": [{"indigo": "teal"}, {"indigo": "soot"}],
    "actor_m_6": [{"grey": "umber"}, {"grey": "indigo"}],
    "actor_m_7": [{"umber": "indigo"}, {"umber": "teal"}],
    "actor_m_8": [{"teal": "hemp"}, {"teal": "umber"}],
    "actor_m_9": [{"teal": "lacquer"}, {"teal": "indigo"}],
    "actor_m_10": [{"hemp": "straw"}, {"hemp": "stone"}],
    "actor_f_1": [{"rose": "jade"}, {"rose": "plum"}],
    "actor_f_2": [{"plum": "indigo"}, {"plum": "rosewood"}],
    "actor_f_3": [{"jade": "rose"}, {"jade": "teal"}],
    "actor_f_4": [{"umber": "plum"}, {"umber": "teal"}],
    "actor_f_5": [{"umber": "soot"}, {"umber": "indigo"}],
    "actor_f_6": [{"lacquer": "plum"}, {"lacquer": "rose"}],
    "actor_f_7": [{"teal": "indigo"}, {"teal": "rose"}],
    "actor_f_8": [{"lacquer": "plum"}, {"lacquer": "teal"}],
    "actor_f_9": [{"jade": "rose"}, {"jade": "indigo"}],
    "actor_f_10": [{"lacquer": "indigo"}, {"lacquer": "jade"}],
    "actor_k_1": [{"lacquer": "indigo", "jade": "umber"}, {"lacquer": "teal", "jade": "hemp"}],
    "actor_k_2": [{"rose": "jade"}, {"rose": "teal"}],
}


def dyed(row, swaps):
    """The row with each hue of `swaps` (and its _dark and _light tones) replaced."""
    def swap(value):
        if isinstance(value, str):
            for old, new in swaps.items():
                for tone in ("", "_dark", "_light"):
                    if value == old + tone:
                        return new + tone
            return value
        if isinstance(value, dict):
            return {k: swap(v) for k, v in value.items()}
        if isinstance(value, (list, tuple)):
            return type(value)(swap(v) for v in value)
        return value
    return swap(row)


def look_names(key):
    """The skeletons a visitor kind's figures wear, its own first."""
    return [key] + [f"{key}_look{n}" for n in range(2, len(LOOKS.get(key, [])) + 2)]
