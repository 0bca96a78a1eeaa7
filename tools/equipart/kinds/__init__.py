"""One drawing per kind of equipment. Each module registers its kinds with `kind`; a
drawing function takes (art, look) and draws every level of the kind, choosing
materials and ornaments by `look.tier` (or `look.level` where the tables name three)."""
DRAW = {}
# kind -> function(look) giving the part of the canvas (x, y, w, h) its icon shows, framed
ICON_VIEW = {}
# kind -> function(look) giving the part of the canvas its icon shows, unframed
ICON_CROP = {}


def kind(*names):
    def register(fn):
        for name in names:
            DRAW[name] = fn
        return fn
    return register


from kinds import soft, vessels, lights, plants, surfaces, furniture, shrines, figures  # noqa: E402,F401
