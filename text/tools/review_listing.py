#!/usr/bin/env python3
"""Writes the review listing of one language's text table: tests/text/data/review_<language>.tsv.

Usage: text/tools/review_listing.py LANGUAGE   (the data file's name: japanese, thai, vietnamese)

One row per text key: what the key names in the game (from the design tables), whether its text
is fixed by the design (quoted or set by a rule, from tests/text/data/quoted_<language>.tsv) or
ours to write, the Simplified Chinese, Traditional Chinese and the language's texts, and the
reviewer's mark. A rerun keeps a row's mark while its three texts are unchanged and clears it
when any of them changed, so a changed text is read again before it is marked.

A reviewer marks a row by writing their initials (or any word) into its last column after
reading the language's text against the Chinese meaning and the key's role. Uses Python's
standard library alone.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLES = ROOT / 'tables' / 'data'
TEXTS = ROOT / 'text' / 'data'
EXPECTATIONS = ROOT / 'tests' / 'text' / 'data'
COLUMNS = ['key', 'names', 'kind', 'simplified', 'traditional', 'text', 'mark']


def rows(path):
    """The data rows of a table file as dicts: comment lines skipped, the type line dropped."""
    header, out = None, []
    for line in path.read_text(encoding='utf-8').split('\n'):
        if not line or line.startswith('#'):
            continue
        cells = line.split('\t')
        if header is None:
            header = cells
        elif cells[0] != 'string':
            out.append(dict(zip(header, cells)))
    return header, out


def texts(name):
    header, table = rows(TEXTS / f'{name}.tsv')
    return {int(r['key']): r[header[1]] for r in table}


def table(name):
    return {r['key']: r for r in rows(TABLES / f'{name}.tsv')[1]}


def keys_in(cell):
    """The text keys a cell holds: a number, or numbers joined by ","."""
    return [int(p) for p in cell.split(',') if re.fullmatch(r'[1-9][0-9]{2,3}', p)]


def what_keys_name(catalogue):
    names = {key: [] for key in catalogue}

    def say(key, what):
        if key in names and what not in names[key]:
            names[key].append(what)

    equipment = table('equipment_template')
    for key, r in equipment.items():
        room, slot, level = int(key) // 10000, int(key) // 100 % 100, int(key) % 100
        place = f'room {room} slot {slot}'
        if level == 1:
            say(int(r['fathername']), f'heading of {place}')
        say(int(r['nameid']), f'{place} level {level}')
        say(int(r['desid']), f'description of {place} level {level}')
    items = table('item_template')
    for key, r in items.items():
        label = f'item {key}'
        say(int(r['item_name']), f'name of {label}')
        say(int(r['item_des']), f'description of {label}')
        say(int(r['item_use']), f'use of {label}')
        say(int(r['item_source']), f'source of {label}')

    def item_name(item):
        return catalogue.get(int(items[item]['item_name']), item) if item in items else item

    for key, r in table('monk_template').items():
        who = f'monk {key}' if r['type'] == '1' else f'retainer {key}'
        say(int(r['name']), f'name of {who}')
        say(int(r['des']), f'description of {who}')
        for n in (1, 2, 3):
            for k in keys_in(r[f'farmString{n}']):
                say(k, f'farming line {n} of {who}')
    for key, r in table('fluid_template').items():
        who = f'visitor kind {key} ({catalogue.get(int(r["name"]), "")})'
        say(int(r['name']), f'name of {who}')
        for column, role in (('des', 'description'), ('talkEnter', 'setting-off line'),
                             ('talkLeave', 'leave line'), ('talkComplete', 'prayer')):
            for k in keys_in(r[column]):
                say(k, f'{role} of {who}')
        needs = [p.split(':') for p in r['taskNeed'].split(',')]
        for level, k in enumerate(keys_in(r['talkTask'])):
            item, count = needs[level] if level < len(needs) else ('?', '?')
            say(k, f'request of {who} at level {level}: {count} x {item_name(item)}')
    for key, r in table('monk_quality_template').items():
        say(int(r['name']), f'name of monk quality {key}')
    for key, r in table('beg_template').items():
        spot = f'begging spot {key}' if int(key) < 100 else f'solo begging stage {key}'
        if r['name'] != '0':
            say(int(r['name']), f'name of {spot}')
        for k in keys_in(r['des']) + keys_in(r['title']):
            say(k, f'{"description" if k in keys_in(r["des"]) else "rating"} of {spot}, charm {r["targetValue"]}')
    for name, label in (('farm_template', 'farm field'), ('studio_template', 'workbench')):
        for key, r in table(name).items():
            say(int(r['name']), f'name of {label} level {key}')
    for key, r in table('task_template').items():
        n = int(key)
        kind = 'daily task' if n < 100 else 'achievement' if n < 3000 else 'quick task'
        goal = f'{r["execute_condition"]} {r["execute_value"]}'
        if r['execute_id'] != '0':
            goal += f' of {r["execute_id"]}'
        say(int(r['Name']), f'title of {kind} {key} ({goal})')
        say(int(r['Des']), f'{"request" if kind == "quick task" else "goal"} of {kind} {key} ({goal})')
    for key, r in table('guide_template').items():
        for column in ('desStringId', 'tipStringId'):
            for k in keys_in(r[column]):
                say(k, f'{"tutorial line" if column == "desStringId" else "tutorial tip"} of step {key}')
    for key, r in table('room_template').items():
        say(int(r['roomName']), f'unlock text of step {key}')
    for key, r in table('main_template').items():
        say(int(r['Name']), f'title of story event {key}')
        say(int(r['des']), f'text of story event {key}')
    for key, r in table('plot_template').items():
        speaker = catalogue.get(int(r['name']), r['name'])
        lines = keys_in(r['talks'])
        for i, k in enumerate(lines):
            say(k, f'story visitor {key} ({speaker}) line {i + 1} of {len(lines)}')
        if r['question'] != '0':
            say(int(r['question']), f'story visitor {key} ({speaker}) closing line, gives {r["rewardA"]}')
            say(int(r['ansA']), 'first answer of closing lines')
            say(int(r['ansB']), 'second answer of closing lines')
    return {key: '; '.join(found) if found else 'interface text' for key, found in names.items()}


def fixed_kinds(language):
    """Key -> 'quoted' or 'rule' (whole text fixed) or 'partly fixed', from the quoted file."""
    path = EXPECTATIONS / f'quoted_{language}.tsv'
    if not path.exists():
        return {}
    header, table_rows = rows(path)
    kinds = {}
    for r in table_rows:
        kind = r.get('kind', 'quoted')
        kinds[int(r['key'])] = kind if r['match'] == 'exact' else 'partly fixed'
    return kinds


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    language = argv[1]
    if not re.fullmatch(r'[a-z_]+', language) or not (TEXTS / f'{language}.tsv').exists():
        sys.exit(f'no text table {TEXTS / (language + ".tsv")}')
    simplified, traditional, own = texts('chinese'), texts('traditional_chinese'), texts(language)
    listing = EXPECTATIONS / f'review_{language}.tsv'
    marks = {}
    if listing.exists():
        for r in rows(listing)[1]:
            marks[int(r['key'])] = (r['simplified'], r['traditional'], r['text'], r['mark'])
    names = what_keys_name(traditional)
    kinds = fixed_kinds(language)
    reopened = 0
    out = [f'# Review of the {language} texts, one row per key; written by text/tools/review_listing.py.',
           '# kind: quoted or rule (fixed by the design), partly fixed, or authored (ours to write).',
           '# mark: set by the reviewer once the text is read against the Chinese meaning and the',
           '# key\'s role; a rerun clears it when any of the three texts has changed.',
           '\t'.join(COLUMNS), '\t'.join(['string'] * len(COLUMNS))]
    for key in sorted(own):
        texts_now = (simplified[key], traditional[key], own[key])
        old = marks.get(key)
        mark = old[3] if old and old[:3] == texts_now else ''
        if old and old[3] and not mark:
            reopened += 1
        out.append('\t'.join([str(key), names[key], kinds.get(key, 'authored'), *texts_now, mark]))
    listing.write_text('\n'.join(out) + '\n', encoding='utf-8')
    unmarked = sum(1 for line in out[6:] if line.split('\t')[2] == 'authored' and not line.split('\t')[6])
    print(f'{listing}: {len(own)} rows, {unmarked} authored rows without a mark, {reopened} marks cleared')


if __name__ == '__main__':
    main(sys.argv)
