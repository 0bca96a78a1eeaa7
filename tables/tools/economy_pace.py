#!/usr/bin/env python3
"""Plays the shop through with a simulated player and prints how long the whole temple takes.

Reads the design tables in tables/data and walks a player minute by minute through days of
a few sessions each:
- Buys greedily along the star road: the next room step once its stars and coins are there,
  otherwise the equipment level with the lowest pointneed whose previous level (and, for a
  level 1, its unlockNeed slot) is owned and whose room is open. Item costs are taken as met
  (the equipment table test checks that each material has a source by then).
- Earns while playing: passive income of kind-2 slots in rooms 1-5 every minute; the kind-3
  coin drops of rooms 1-11 every 30 s, picked up; visits at the street's automatic pace (one
  each 20 s) plus the invitations that come back (one each 40 s), each paying its room's
  kind-1 sum plus the visitor kind's level bonus (taken as the middle bonus, 4); duty posts
  run back to back, one per monk owned, at the level the best monk's attribute gives and
  only once its input items have a source; every claimed quick task pays its reward (one
  task per purchase); the two coin daily tasks and the star daily task pay once a day.
- Earns on each return: the offline reward, min(3600, seconds away) x 0.0277 x stars.

Usage: economy_pace.py [MINUTES_A_DAY RETURNS_A_DAY ...]  (default: 60 4 120 6)
"""
import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / 'data'
VISITS_A_MINUTE = 60 / 20 + 60 / 40
KIND_BONUS = 4
GUEST_ROOM_VISITS_A_MINUTE = 1.0  # one bed or play point each, a stay of about a minute
# Unlock step of each room that has equipment, and the steps that open the duty posts.
ROOM_STEP = {1: 1, 2: 3, 3: 6, 4: 2, 5: 9, 7: 10, 9: 11, 11: 13, 12: 15, 13: 16}
POST_STEP = {1: 5, 2: 7, 3: 9}


def table(name):
    rows, header = [], None
    for line in (DATA / f'{name}.tsv').read_text(encoding='utf-8').splitlines():
        if line.startswith('#'):
            continue
        cells = line.split('\t')
        if header is None:
            header = cells
        elif cells[0] != 'string':
            rows.append(dict(zip(header, cells)))
    return rows


def pairs(text):
    """Item pairs "id:n,id:n" of a list cell."""
    return [(int(p.split(':')[0]), int(p.split(':')[1])) for p in text.split(',') if p]


def cost(cell):
    """One "id,n" cell, or None for "0"."""
    return None if cell == '0' else tuple(int(c) for c in cell.split(','))


def material_sources():
    """Stars at which each item first has a repeatable source."""
    rooms = {r['roomName']: int(r['lock_star']) for r in table('room_template')}
    farm_open, studio_open = rooms['9009'], rooms['9012']
    farm = [int(r['needStar']) for r in table('farm_template')]
    studio = [int(r['needStar']) for r in table('studio_template')]
    opens = {}

    def add(item, stars):
        opens[item] = min(stars, opens.get(item, stars))

    for spot in table('beg_template'):
        for item, _ in pairs(spot['rewardSuc']):
            add(item, int(spot['needStar']))
    for level in table('miner_template'):
        for cell in ('drop1', 'drop2', 'drop3'):
            for item in level[cell].split(','):
                add(int(item), farm_open)
    items = table('item_template')
    for item in items:
        if item['isGetFromFarm'] == '1':
            lv = int(item['needFarmLv'])
            add(int(item['key']), max(farm_open, farm[lv - 2] if lv > 1 else 0))
    for _ in range(len(items)):  # crafted from crafted materials: settle in a few rounds
        for item in items:
            if item['isGetFromWorkshop'] != '1':
                continue
            lv = int(item['workshopNeedLv'])
            stars = max(studio_open, studio[lv - 2] if lv > 1 else 0)
            inputs = pairs(item['workshopNeedItem'])
            if all(i in opens for i, _ in inputs):
                add(int(item['key']), max([stars] + [opens[i] for i, _ in inputs]))
    return opens


class Player:
    def __init__(self):
        self.equipment = {int(r['key']): r for r in table('equipment_template')}
        self.steps = table('room_template')
        self.duties = table('duty_template')
        self.monks = {int(r['key']): r for r in table('monk_template') if r['type'] == '1'}
        quality = {r['key']: r for r in table('monk_quality_template')}
        self.caps = {k: int(quality[m['quality']]['att1']) for k, m in self.monks.items()}
        tasks = {int(r['key']): r for r in table('task_template')}
        self.chain = [[cost(tasks[k]['value'])] for k in sorted(tasks) if 3001 <= k <= 3299]
        self.daily = [cost(tasks[k]['value']) for k in (1, 2, 6)]
        self.opens = material_sources()
        self.owned = {k for k, r in self.equipment.items() if r['isdefault'] == '1'}
        self.unlocked = {1}
        self.coins = float(table('global_template')[0]['goobal_num'])
        self.stars = sum(int(self.equipment[k]['getPoint']) for k in self.owned)
        self.purchases = 0
        self.attributes = {}  # (post, monk) -> attribute grown by duties
        self.post_left = {1: 0.0, 2: 0.0, 3: 0.0}
        self.post_pay = {1: 0.0, 2: 0.0, 3: 0.0}
        self.active_minutes = 0
        self.active_coins = 0.0
        self.formula_coins = 0.0
        self.sums = {}
        self.duty_coins = 0.0

    def done(self):
        return len(self.owned) == len(self.equipment) and len(self.unlocked) == len(self.steps)

    def reward(self, items):
        for item, count in items:
            if item == 1:
                self.coins += count
            elif item == 2:
                self.stars += count

    def buy(self):
        while True:
            step = next((s for s in self.steps if int(s['key']) not in self.unlocked), None)
            if (step and int(step['needUnlock']) in self.unlocked and self.stars >= int(step['lock_star'])
                    and self.coins >= int(step['lock_needMoney'])):
                self.coins -= int(step['lock_needMoney'])
                self.stars += int(step['addStar'])
                self.unlocked.add(int(step['key']))
                self.claim()
                continue
            row = min((r for k, r in self.equipment.items() if self.can_buy(k)),
                      key=lambda r: (int(r['pointneed']), int(r['key'])), default=None)
            if row is None or self.coins < int(row['purchase']):
                return
            self.coins -= int(row['purchase'])
            self.stars += int(row['getPoint'])
            self.owned.add(int(row['key']))
            self.claim()

    def claim(self):
        if self.purchases < len(self.chain):
            self.reward(self.chain[self.purchases])
        self.purchases += 1

    def can_buy(self, key):
        row = self.equipment[key]
        level, room = key % 100, key // 10000
        if key in self.owned or ROOM_STEP[room] not in self.unlocked or self.stars < int(row['pointneed']):
            return False
        if level > 1:
            return key - 1 in self.owned
        need = int(row['unlockNeed'])
        return need == 0 or need in self.owned

    def slot_sums(self, kind, rooms):
        state = (len(self.owned), kind, tuple(sorted(rooms)))
        if state not in self.sums:
            self.sums[state] = self.count_slot_sums(kind, rooms)
        return self.sums[state]

    def count_slot_sums(self, kind, rooms):
        total = 0
        for key in self.owned:
            row = self.equipment[key]
            base = self.equipment[key - key % 100 + 1]
            if int(base['type']) == kind and key // 10000 in rooms:
                total += int(row['value'])
        return total

    def visit_pay(self):
        visits = VISITS_A_MINUTE
        pay = 0.0
        for room, step in ((2, 3), (3, 6), (9, 11), (11, 13)):
            if step in self.unlocked:
                taken = min(visits, GUEST_ROOM_VISITS_A_MINUTE)
                pay += taken * (self.slot_sums(1, {room}) + KIND_BONUS)
                visits -= taken
        if 16 in self.unlocked:
            share = {1: 32 / 99, 5: 34 / 99, 13: 33 / 99}
        else:
            share = {1: 32 / 99 + 33 / 99 * 49 / 99, 5: 34 / 99 + 33 / 99 * 50 / 99}
        if 9 not in self.unlocked:
            share = {1: 1.0}
        return pay + sum(visits * p * (self.slot_sums(1, {room}) + KIND_BONUS) for room, p in share.items())

    def monks_owned(self):
        return [m for m in self.monks if 40001 + m * 100 in self.owned]

    def duty_minute(self):
        monks = self.monks_owned()
        pay = 0.0
        for post in (1, 2, 3):
            if POST_STEP[post] not in self.unlocked or len(monks) < post:
                continue
            if self.post_left[post] <= 0:
                best = max(monks, key=lambda m: self.attribute(post, m))
                att = self.attribute(post, best)
                rows = [r for r in self.duties if int(r['type']) == post]
                row = next(r for r in rows if att <= int(r['interval']))
                ready = [r for r in rows[:rows.index(row) + 1] if all(
                    self.opens.get(c[0], 10**9) <= self.stars
                    for c in (cost(r[f'inItem{n}']) for n in range(1, 5)) if c)]
                if not ready:
                    continue
                row = ready[-1]
                self.post_left[post] = int(row['needTime'])
                self.post_pay[post] = cost(row['outItem1'])[1] / int(row['needTime'])
                self.attributes[(post, best)] = min(self.caps[best], att + 1)
            self.post_left[post] -= 1
            pay += self.post_pay[post]
        return pay

    def attribute(self, post, monk):
        return self.attributes.get((post, monk), int(self.monks[monk][f'att{post}']))

    def play(self, minutes):
        for _ in range(minutes):
            duty = self.duty_minute()
            earned = (self.slot_sums(2, {1, 2, 3, 4, 5}) + 2 * self.slot_sums(3, set(range(1, 12)))
                      + self.visit_pay() + duty)
            self.duty_coins += duty
            self.coins += earned
            self.active_minutes += 1
            self.active_coins += earned
            self.formula_coins += 20 + 1.6 * self.stars
            self.buy()
            if self.done():
                return

    def away(self, seconds):
        self.coins += int(min(3600, seconds) * 0.0277 * self.stars)
        self.buy()


def weeks_to_finish(minutes_a_day, returns_a_day):
    player = Player()
    session = minutes_a_day // returns_a_day
    days = 0
    while not player.done() and days < 1000:
        days += 1
        player.reward(player.daily)
        for _ in range(returns_a_day):
            player.away(3600)
            player.play(session)
            if player.done():
                break
    return (days / 7, player.active_coins / player.formula_coins,
            player.duty_coins / player.active_coins)


def main(argv):
    plans = [int(a) for a in argv] or [60, 4, 120, 6]
    for minutes, returns in zip(plans[::2], plans[1::2]):
        weeks, ratio, duties = weeks_to_finish(minutes, returns)
        print(f'{minutes} min a day in {returns} returns: whole temple in {weeks:.1f} weeks; '
              f'active income {ratio:.2f} x (20 + 1.6 x stars) a minute, '
              f'{duties:.0%} of it from duties')


if __name__ == '__main__':
    main(sys.argv[1:])
