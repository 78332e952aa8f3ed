#!/usr/bin/env python3
"""Writes the fuzz seeds at the list's size limits into fuzz/corpus/:
lists of 1,000 items (the most the editor makes), 1,250 (the most a reader
takes) and 1,251 (one too many), written as the editor writes them.

    python3 fuzz/make_limit_seeds.py           # rewrite the seeds
    python3 fuzz/make_limit_seeds.py --check   # fail if they differ

Python standard library only.
"""

import os
import string
import sys

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
SIZES = (1000, 1250, 1251)
HEADER = '<?xml version="1.0" encoding="UTF-8"?>'

# Every line after the header is scrambled: ROT13 for letters, each digit d
# paired with (d + 5) mod 10; everything else stays.
_PLAIN = string.ascii_uppercase + string.ascii_lowercase + string.digits
_SCRAMBLED = ("NOPQRSTUVWXYZABCDEFGHIJKLM" "nopqrstuvwxyzabcdefghijklm" "5678901234")
SCRAMBLE = str.maketrans(_PLAIN, _SCRAMBLED)


def word(k):
    """A short made-up word for item k, different for every k."""
    letters = "bcdfghjklmnprstvwz"
    vowels = "aeiou"
    out = ""
    while True:
        out += letters[k % len(letters)] + vowels[(k // len(letters)) % len(vowels)]
        k //= len(letters) * len(vowels)
        if k == 0:
            return out


def list_lines(n):
    lines = ["<wordlist>", "<setupnow>"]
    for tag, value in (("randword", "no"), ("say_word", "yes"), ("show_def", "yes"),
                       ("showcorr", "yes"), ("forccorr", "no"),
                       ("totwords", str(n)), ("askwords", str(min(n, 20)))):
        lines += ["<%s>" % tag, value, "</%s>" % tag]
    lines.append("</setupnow>")
    for k in range(n):
        w = word(k)
        # A definition on every tenth item, the empty marker elsewhere.
        definition = "a word called %s" % w if k % 10 == 0 else "<nulldata/>"
        lines += ["<wordordr>", str(k + 1), "</wordordr>", "<worditem>",
                  "<the_word>", w, "</the_word>", "<wordpron>", w, "</wordpron>",
                  "<word_def>", definition, "</word_def>", "</worditem>"]
    lines.append("</wordlist>")
    return lines


def list_text(n):
    lines = [HEADER] + [line.translate(SCRAMBLE) for line in list_lines(n)]
    return ("\n".join(lines) + "\n").encode("utf-8")


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    stale = []
    for n in SIZES:
        path = os.path.join(CORPUS, "limit-%d-items.spl" % n)
        text = list_text(n)
        if check:
            with open(path, "rb") as f:
                if f.read() != text:
                    stale.append(path)
        else:
            with open(path, "wb") as f:
                f.write(text)
            print("%s: %d bytes" % (path, len(text)))
    for path in stale:
        print("out of date: %s (run fuzz/make_limit_seeds.py)" % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
