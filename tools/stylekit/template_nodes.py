"""What the interface template generators build every template from: the kit's text and
wood colours, a rectangle placed in reference pixels (1080 x 1920) from its parent's
centre, and one that fills its parent."""

INK = "#3B2A20"
CREAM = "#FFF8EA"
WOOD = "#8A5A3B"
SIGNAL = "#E2483A"


def rect(pos=(0, 0), size=(100, 100), **extra):
    r = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    r.update(extra)
    return r


def stretch(**extra):
    r = {"type": "RectTransform", "stretch": True}
    r.update(extra)
    return r
