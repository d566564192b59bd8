#!/usr/bin/env python3
"""Writes tests/fixtures/spelling/misspellings.tsv: 300 lines "typo TAB correction" for the
spelling benchmark. 40 classic misspellings, then 260 single-edit typos (delete, insert,
substitute, swap neighbours, chosen uniformly) of lower-case 5-12 letter words of
/usr/share/dict/words (package wamerican). A pair is kept only when `hunspell -d en_US`
rejects the typo and accepts the correction. Fixed seed: the same packages give the same file."""
import os
import random
import subprocess
import sys

CLASSICS = [
    ("recieve", "receive"), ("teh", "the"), ("seperate", "separate"),
    ("definately", "definitely"), ("wich", "which"), ("adress", "address"),
    ("occured", "occurred"), ("untill", "until"), ("beleive", "believe"),
    ("wierd", "weird"), ("accomodate", "accommodate"), ("acheive", "achieve"),
    ("begining", "beginning"), ("arguement", "argument"), ("commited", "committed"),
    ("concious", "conscious"), ("embarass", "embarrass"), ("enviroment", "environment"),
    ("existance", "existence"), ("foriegn", "foreign"), ("goverment", "government"),
    ("grammer", "grammar"), ("harrass", "harass"), ("independant", "independent"),
    ("knowlege", "knowledge"), ("libary", "library"), ("millenium", "millennium"),
    ("neccessary", "necessary"), ("noticable", "noticeable"), ("occassion", "occasion"),
    ("persistant", "persistent"), ("posession", "possession"), ("publically", "publicly"),
    ("recomend", "recommend"), ("refered", "referred"), ("relevent", "relevant"),
    ("succesful", "successful"), ("tommorow", "tomorrow"), ("truely", "truly"),
    ("writting", "writing"),
]
LETTERS = "abcdefghijklmnopqrstuvwxyz"


def misspelled(words):
    """The words of the list that hunspell rejects."""
    out = subprocess.run(["hunspell", "-d", "en_US", "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())


def typo(rng, word):
    op = rng.choice(["delete", "insert", "substitute", "swap"])
    i = rng.randrange(len(word))
    if op == "delete":
        return word[:i] + word[i + 1:]
    if op == "insert":
        return word[:i] + rng.choice(LETTERS) + word[i:]
    if op == "substitute":
        return word[:i] + rng.choice([c for c in LETTERS if c != word[i]]) + word[i + 1:]
    i = min(i, len(word) - 2)
    return word[:i] + word[i + 1] + word[i] + word[i + 2:]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_path = os.path.join(root, "tests", "fixtures", "spelling", "misspellings.tsv")
    with open("/usr/share/dict/words", encoding="utf-8") as f:
        words = sorted({w.strip() for w in f
                        if w.strip().isascii() and w.strip().isalpha() and w.strip().islower()
                        and 5 <= len(w.strip()) <= 12})
    bad = misspelled([t for t, _ in CLASSICS])
    wrong = misspelled([c for _, c in CLASSICS])
    pairs = [(t, c) for t, c in CLASSICS if t in bad and c not in wrong]
    if len(pairs) != len(CLASSICS):
        sys.exit("classic pairs the dictionary does not support: %s" %
                 [p for p in CLASSICS if p not in pairs])
    rng = random.Random(20261218)
    seen = {t for t, _ in pairs}
    while len(pairs) < 300:
        batch = []
        for _ in range(400):
            w = rng.choice(words)
            t = typo(rng, w)
            if t != w and t not in seen:
                batch.append((t, w))
        bad = misspelled([t for t, _ in batch])
        wrong = misspelled([c for _, c in batch])
        for t, c in batch:
            if len(pairs) < 300 and t in bad and c not in wrong and t not in seen:
                seen.add(t)
                pairs.append((t, c))
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with open(out_path, "w", encoding="ascii", newline="\n") as f:
        for t, c in pairs:
            f.write("%s\t%s\n" % (t, c))
    print("wrote %d pairs to %s" % (len(pairs), out_path))


if __name__ == "__main__":
    main()
