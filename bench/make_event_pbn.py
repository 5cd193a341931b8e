#!/usr/bin/env python3
"""Writes a PBN file of about the given size that looks like a club or teams event: distinct
random deals, each played at several tables with players, an auction, the play of the cards,
the result and the score, a passed-out table now and then. For timing `corvane-cli convert`:

    bench/make_event_pbn.py 50 /tmp/event50.pbn
    /usr/bin/time -v build/src/corvane-cli convert /tmp/event50.pbn /tmp/event50.ini
"""
import random
import sys

RANKS = "23456789TJQKA"
SEATS = "NESW"
STRAINS = ["C", "D", "H", "S", "NT"]


def deal(rng):
    cards = [(s, r) for s in range(4) for r in range(13)]
    rng.shuffle(cards)
    hands = [cards[13 * i:13 * i + 13] for i in range(4)]
    text = []
    for hand in hands:
        suits = []
        for s in (3, 2, 1, 0):
            suits.append("".join(RANKS[r] for r in sorted((r for t, r in hand if t == s), reverse=True)))
        text.append(".".join(suits))
    return "N:" + " ".join(text), hands


def auction(rng, dealer):
    if rng.random() < 0.05:
        return ["Pass"] * 4, None, None
    calls = ["Pass"] * rng.randint(0, 3)
    level, strain = 1, rng.randint(0, 4)
    declarer = (SEATS.index(dealer) + len(calls)) % 4
    calls.append(f"{level}{STRAINS[strain]}")
    for _ in range(rng.randint(0, 6)):
        strain += rng.randint(1, 3)
        level += strain // 5
        strain %= 5
        if level > 7:
            level = 7
            break
        calls.append("Pass")
        calls.append(f"{level}{STRAINS[strain]}")
    calls += ["Pass"] * 3
    return calls, f"{level}{STRAINS[strain]}", SEATS[declarer]


def play(rng, hands, declarer):
    leader = (SEATS.index(declarer) + 1) % 4
    left = [list(h) for h in hands]
    lines = []
    for _ in range(13):
        trick = []
        for k in range(4):
            seat = (leader + k) % 4
            card = left[seat].pop(rng.randrange(len(left[seat])))
            trick.append("SHDC"[3 - card[0]] + RANKS[card[1]])
        lines.append(" ".join(trick))
    return lines


def game(rng, board, table, deal_text, hands):
    dealer = SEATS[(board - 1) % 4]
    vul = ["None", "NS", "EW", "All"][(board - 1) % 4]
    calls, contract, declarer = auction(rng, dealer)
    out = [
        '[Event "Autumn Teams"]', '[Site "Club"]', '[Date "2024.10.12"]', f'[Board "{board}"]',
        f'[West "West {table}"]', f'[North "North {table}"]', f'[East "East {table}"]',
        f'[South "South {table}"]', f'[Dealer "{dealer}"]', f'[Vulnerable "{vul}"]',
        f'[Deal "{deal_text}"]', '[Scoring "IMP"]', f'[Table "{table}"]',
        f'[Declarer "{declarer or ""}"]', f'[Contract "{contract or "Pass"}"]',
    ]
    if contract is None:
        out += ['[Result ""]', f'[Auction "{dealer}"]', "Pass Pass Pass Pass"]
    else:
        tricks = rng.randint(6, 13)
        out += [f'[Result "{tricks}"]', f'[Auction "{dealer}"]']
        out += [" ".join(calls[i:i + 4]) for i in range(0, len(calls), 4)]
        out += [f'[Play "{SEATS[(SEATS.index(declarer) + 1) % 4]}"]'] + play(rng, hands, declarer)
        out += [f'[Score "NS {rng.choice([-200, -100, 110, 140, 420, 620])}"]']
    return "\n".join(out) + "\n\n"


def main():
    megabytes, path = float(sys.argv[1]), sys.argv[2]
    rng = random.Random(49)
    target = int(megabytes * 1_000_000)
    size = 0
    board = 0
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("% PBN 2.1\n% EXPORT\n")
        while size < target:
            board += 1
            deal_text, hands = deal(rng)
            for table in range(1, rng.randint(2, 8) + 1):
                text = game(rng, board, table, deal_text, hands)
                out.write(text)
                size += len(text)


if __name__ == "__main__":
    main()
