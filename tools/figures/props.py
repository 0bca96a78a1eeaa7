"""The things the animations put in a figure's hands: a sutra book to read, a rice bowl,
a field hoe, a carpenter's mallet, a writing brush, the cook's ladle. Every figure shares them; the body
hides each until an animation shows it."""
from figkit import P

SCALE = 2
OUTLINE = f'fill="none" stroke="{P["wood_dark"]}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def svg(width, height, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * SCALE}" height="{height * SCALE}" '
            f'viewBox="0 0 {width} {height}">\n'
            f"  <!-- {note} -->\n" + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def stick(d, width, fill, outline):
    """A rod drawn as a wide dark stroke with its fill on top: an outlined handle."""
    return [f'<path d="{d}" fill="none" stroke="{P[outline]}" stroke-width="{width + 4}" stroke-linecap="round"/>',
            f'<path d="{d}" fill="none" stroke="{P[fill]}" stroke-width="{width}" stroke-linecap="round"/>']


DRAWINGS = {
    "book": svg(44, 30, [
        f'<path d="M 2 8 L 22 12 L 42 8 L 42 26 L 22 29 L 2 26 Z" fill="{P["lacquer"]}"/>',
        f'<path d="M 4 6 L 21 9 L 21 25 L 4 23 Z" fill="{P["paper_light"]}"/>',
        f'<path d="M 23 9 L 40 6 L 40 23 L 23 25 Z" fill="{P["paper"]}"/>',
        f'<path d="M 7 11 L 18 13 M 7 15 L 18 17 M 26 13 L 37 11 M 26 17 L 37 15" fill="none" stroke="{P["stone"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 22 10 L 22 27" fill="none" stroke="{P["wood_dark"]}" stroke-width="2"/>',
        f'<path d="M 2 8 L 22 12 L 42 8 L 42 26 L 22 29 L 2 26 Z" {OUTLINE}/>',
    ], "A sutra book held open in both hands."),
    "hoe": svg(44, 70, [
        *stick("M 12 4 L 12 56", 4, "wood", "wood_dark"),
        f'<path d="M 8 54 L 38 60 L 36 68 L 8 62 Z" fill="{P["silver"]}"/>',
        f'<path d="M 12 57 L 33 61" fill="none" stroke="{P["silver_light"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 8 54 L 38 60 L 36 68 L 8 62 Z" fill="none" stroke="{P["silver_dark"]}" stroke-width="3" stroke-linejoin="round"/>',
    ], "A field hoe, gripped near the top of its handle."),
    "mallet": svg(40, 48, [
        *stick("M 20 4 L 20 34", 4, "wood", "wood_dark"),
        f'<rect x="4" y="33" width="32" height="12" rx="3" fill="{P["wood"]}"/>',
        f'<path d="M 8 36.5 L 30 36.5" fill="none" stroke="{P["wood_light"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<rect x="4" y="33" width="32" height="12" rx="3" {OUTLINE}/>',
    ], "A carpenter's wooden mallet."),
    "bowl": svg(34, 22, [
        f'<path d="M 7 10 Q 17 1 27 10 Z" fill="{P["cream"]}"/>',
        f'<path d="M 7 10 Q 17 1 27 10" {OUTLINE}/>',
        f'<path d="M 3 10 L 31 10 Q 30 20 17 20 Q 4 20 3 10 Z" fill="{P["jade"]}"/>',
        f'<path d="M 6 12.5 L 28 12.5" fill="none" stroke="{P["jade_light"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 3 10 L 31 10 Q 30 20 17 20 Q 4 20 3 10 Z" fill="none" stroke="{P["jade_dark"]}" stroke-width="3" stroke-linejoin="round"/>',
    ], "A glazed bowl of rice."),
    "ladle": svg(32, 84, [
        *stick("M 8 4 L 16 68", 4, "wood", "wood_dark"),
        f'<path d="M 5 70 Q 16 66 27 70 Q 27 81 16 81 Q 5 81 5 70 Z" fill="{P["copper"]}"/>',
        f'<path d="M 8 72 Q 16 69 24 72" fill="none" stroke="{P["copper_light"]}" stroke-width="2" stroke-linecap="round"/>',
        f'<path d="M 5 70 Q 16 66 27 70 Q 27 81 16 81 Q 5 81 5 70 Z" fill="none" stroke="{P["copper_dark"]}" stroke-width="3" stroke-linejoin="round"/>',
    ], "The cook's long-handled copper ladle."),
    "brush": svg(12, 42, [
        *stick("M 6 4 L 6 28", 3, "wood", "wood_dark"),
        f'<rect x="3" y="27" width="6" height="4" fill="{P["gold_dark"]}"/>',
        f'<path d="M 3 31 L 9 31 Q 9 36 6 40 Q 3 36 3 31 Z" fill="{P["ink"]}"/>',
    ], "A writing brush, its tip inked."),
}

# The hand each prop is held in, and the point of the drawing (designed pixels from its
# upper left) that sits in that hand.
HELD = {"book": ("hand_l", (22, 24)), "bowl": ("hand_l", (17, 18)), "hoe": ("hand_r", (12, 10)),
        "mallet": ("hand_r", (20, 10)), "brush": ("hand_r", (6, 10)), "ladle": ("hand_l", (9, 9))}
