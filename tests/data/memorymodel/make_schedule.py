#!/usr/bin/env python3
"""Writes schedule.tsv and first_month.tsv beside this script: what FSRS-6
makes of a few histories, worked out here from the published formulas, apart
from the program's own code.

The formulas are those of "The Algorithm" page of the open-spaced-repetition
project (FSRS-6 with its 21 default parameters); the settings are the
program's: desired retention 0.9, no learning steps, no fuzz, intervals of
whole minutes from 1 day to 36,500 days, elapsed time in fractional days,
the same-day formula below one day.

schedule.tsv holds the state and the interval after each of a few histories;
first_month.tsv the answers to a pair answered wrong first and then right at
each due time, until the first answer 30 days or more after the first.

Before writing, the calculation is checked against values published in the
tests of FSRS implementations (the same ones the C++ test checks directly).

Run: python3 make_schedule.py
"""

import math
import os

DEFAULT = [0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,
           1.8722, 0.1666, 0.796, 1.4835, 0.0614, 0.2629, 1.6483, 0.6014,
           1.8729, 0.5425, 0.0912, 0.0658, 0.1542]
RETENTION = 0.9
S_MIN, S_MAX = 0.001, 36500.0
MINUTES_PER_DAY = 1440
MIN_MINUTES = MINUTES_PER_DAY
MAX_MINUTES = 36500 * MINUTES_PER_DAY
GRADES = {"Again": 1, "Hard": 2, "Good": 3, "Easy": 4}


def clamp(x, lo, hi):
    return lo if x < lo else hi if x > hi else x


class Fsrs6:
    def __init__(self, w, retention=RETENTION):
        self.w = w
        self.decay = w[20]
        self.factor = 0.9 ** (-1.0 / self.decay) - 1.0
        self.retention = retention

    def recall(self, t, s):
        return (1.0 + self.factor * t / s) ** (-self.decay)

    def interval_days(self, s):
        return s / self.factor * (self.retention ** (-1.0 / self.decay) - 1.0)

    def d0(self, g):
        return self.w[4] - math.exp(self.w[5] * (g - 1)) + 1.0

    def next_difficulty(self, d, g):
        w = self.w
        damped = d + (-w[6] * (g - 3)) * (10.0 - d) / 9.0
        return clamp(w[7] * self.d0(4) + (1.0 - w[7]) * damped, 1.0, 10.0)

    def same_day_stability(self, s, g):
        w = self.w
        inc = math.exp(w[17] * (g - 3 + w[18])) * s ** (-w[19])
        # The program holds a same-day Hard, as well as Good and Easy, at no
        # loss of stability.
        if g >= 2:
            inc = max(inc, 1.0)
        return s * inc

    def recall_stability(self, s, d, r, g):
        w = self.w
        hard = w[15] if g == 2 else 1.0
        easy = w[16] if g == 4 else 1.0
        return s * (1.0 + math.exp(w[8]) * (11.0 - d) * s ** (-w[9])
                    * (math.exp(w[10] * (1.0 - r)) - 1.0) * hard * easy)

    def forget_stability(self, s, d, r):
        w = self.w
        return (w[11] * d ** (-w[12]) * ((s + 1.0) ** w[13] - 1.0)
                * math.exp(w[14] * (1.0 - r)))

    def review(self, state, t, g):
        """state is None or (s, d); t in days since the last review."""
        w = self.w
        if state is None:
            return clamp(w[g - 1], S_MIN, S_MAX), clamp(self.d0(g), 1.0, 10.0)
        s, d = state
        if t < 1.0:
            new_s = self.same_day_stability(s, g)
        else:
            r = self.recall(t, s)
            if g == 1:
                new_s = min(self.forget_stability(s, d, r),
                            s / math.exp(w[17] * w[18]))
            else:
                new_s = self.recall_stability(s, d, r, g)
        return clamp(new_s, S_MIN, S_MAX), self.next_difficulty(d, g)

    def interval_minutes(self, s):
        return int(clamp(math.floor(self.interval_days(s) * MINUTES_PER_DAY + 0.5),
                         MIN_MINUTES, MAX_MINUTES))


def run_days(model, reviews, state=None):
    for g, t in reviews:
        state = model.review(state, t, g)
    return state


def close(a, b, tol):
    return abs(a - b) <= tol * max(1.0, abs(b))


def self_check():
    f6 = Fsrs6(DEFAULT)
    history = [(1, 0), (3, 0), (3, 1), (3, 3), (3, 8), (3, 21)]
    # fsrs-rs, src/inference.rs, test_memory_state (BSD-3-Clause)
    s, d = run_days(f6, history)
    assert close(s, 53.62691, 1e-6) and close(d, 6.3574867, 1e-6), (s, d)
    frozen = DEFAULT[:17] + [0.0, 0.0, 0.0, DEFAULT[20]]
    s, d = run_days(Fsrs6(frozen), history)
    assert close(s, 53.335106, 1e-6) and close(d, 6.3574867, 1e-6), (s, d)
    # fsrs-cli, tests/cli_tests.rs (Apache-2.0)
    expected = {1: 1.2588, 2: 15.038, 3: 18.3772, 4: 25.6897}
    for g, want in expected.items():
        s, _ = f6.review((10.0, 5.0), 3, g)
        assert close(s, want, 1e-4), (g, s)
    s, d = run_days(f6, [(3, 0), (3, 1), (3, 5), (2, 10)])
    assert close(s, 46.781, 1e-4) and close(d, 4.7437, 1e-4), (s, d)
    # ts-fsrs, __tests__/FSRS-6.test.ts (MIT)
    ts = [0.2172, 1.1771, 3.2602, 16.1507, 7.0114, 0.57, 2.0966, 0.0069,
          1.5261, 0.112, 1.0178, 1.849, 0.1133, 0.3127, 2.2934, 0.2191,
          3.0004, 0.7536, 0.3332, 0.1437, 0.2]
    s, d = run_days(Fsrs6(ts), history)
    assert close(s, 49.4472, 1e-5) and close(d, 6.8573, 1e-5), (s, d)
    # ts-fsrs, __tests__/algorithm.test.ts (MIT), with the default weights:
    # one formula at a time, to the eight decimals it rounds to.
    for t, want in zip(range(4), [1.0, 0.9, 0.84588465, 0.8093881]):
        assert abs(f6.recall(t, 1.0) - want) < 1e-8, (t, want)
    for g, want in zip(range(1, 5), [8.34176237, 6.66599536, 4.99022837, 3.31446137]):
        assert abs(f6.next_difficulty(5.0, g) - want) < 1e-8, (g, want)
    d_r = [(1, 0.9), (2, 0.8), (3, 0.7), (4, 0.6)]
    recalled = [25.60252118, 28.22657096, 58.65599107, 127.2266925]
    forgotten = [1.05253961, 1.18943295, 1.36808387, 1.58498896]
    for g, (d, r), want_r, want_f in zip(range(1, 5), d_r, recalled, forgotten):
        assert abs(f6.recall_stability(5.0, d, r, g) - want_r) < 1e-8, (g, want_r)
        assert abs(f6.forget_stability(5.0, d, r) - want_f) < 1e-8, (g, want_f)
    # Its same-day Hard, 2.74700959, is lower than the stability before it.
    for g, want in [(1, 1.596818), (3, 5.0), (4, 8.12960956)]:
        assert abs(f6.same_day_stability(5.0, g) - want) < 1e-8, (g, want)


def schedule(model, reviews):
    """reviews: (grade name, minutes after the first review)."""
    state, last = None, None
    for name, at in reviews:
        t = 0.0 if last is None else max(0, at - last) / MINUTES_PER_DAY
        state = model.review(state, t, GRADES[name])
        last = at
    return state


def at_each_due(model, first, grades, late_by=0):
    """The first grade, then each grade at the due time of the one before
    (late_by minutes after it)."""
    reviews = [(first, 0)]
    state, at = model.review(None, 0.0, GRADES[first]), 0
    for name in grades:
        step = model.interval_minutes(state[0]) + late_by
        state = model.review(state, step / MINUTES_PER_DAY, GRADES[name])
        at += step
        reviews.append((name, at))
    return reviews


# ts-fsrs 5.4.2 on the same pair: fsrs() with request_retention 0.9,
# enable_fuzz false, learning_steps and relearning_steps empty, next() at
# each due time. The days after the first answer at which it makes each
# answer due. (With enable_short_term false as well it keeps each grade's
# interval a day above the one below it, so that Good's first intervals are
# 3 and 8 days rather than 2 and 6, and the pair is due on days 1, 4, 12, 34.)
TS_FSRS_FIRST_MONTH_DUE_DAYS = [1, 3, 9, 26, 70]


def first_month(model):
    """(grade, answered, due) in minutes after the first answer: wrong, then
    right at each due time, until an answer 30 days or more on."""
    rows, state, at, name = [], None, 0, "Again"
    while at < 30 * MINUTES_PER_DAY:
        t = 0.0 if state is None else model.interval_minutes(state[0]) / MINUTES_PER_DAY
        state = model.review(state, t, GRADES[name])
        due = at + model.interval_minutes(state[0])
        rows.append((name, at, due))
        at, name = due, "Good"
    return rows


def check_first_month(rows):
    # FSRS without learning steps asks such a pair 5 times in its first month.
    assert len(rows) == 5, rows
    assert len(rows) == len(TS_FSRS_FIRST_MONTH_DUE_DAYS)
    for (_, _, due), days in zip(rows, TS_FSRS_FIRST_MONTH_DUE_DAYS):
        assert abs(due - days * MINUTES_PER_DAY) < MINUTES_PER_DAY, (due, days)


def write(name, lines):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "w", encoding="utf-8") as out:
        out.write("".join(line + "\n" for line in lines))


def main():
    self_check()
    f6 = Fsrs6(DEFAULT)
    month = first_month(f6)
    check_first_month(month)
    cases = [
        ("first answer right", [("Good", 0)]),
        ("first answer wrong", [("Again", 0)]),
        ("first answer hard", [("Hard", 0)]),
        ("first answer easy", [("Easy", 0)]),
        ("wrong, then right at the due time", at_each_due(f6, "Again", ["Good"])),
        ("wrong, then right two hours later", [("Again", 0), ("Good", 120)]),
        ("right, then right again an hour later", [("Good", 0), ("Good", 60)]),
        ("right, then hard an hour later", [("Good", 0), ("Hard", 60)]),
        ("right, then wrong an hour later", [("Good", 0), ("Again", 60)]),
        ("right, then right again 23:59 later", [("Good", 0), ("Good", 1439)]),
        ("right, then right again a day later", [("Good", 0), ("Good", 1440)]),
        ("right, then right again a day and a half later",
         [("Good", 0), ("Good", 2160)]),
        ("right, then easy two days later", [("Good", 0), ("Easy", 2880)]),
        ("right, then hard two days later", [("Good", 0), ("Hard", 2880)]),
        ("right five times, each at its due time",
         at_each_due(f6, "Good", ["Good"] * 4)),
        ("right four times, then wrong at the due time",
         at_each_due(f6, "Good", ["Good"] * 3 + ["Again"])),
        ("right three times, then wrong 400 days late",
         at_each_due(f6, "Good", ["Good"] * 2)
         + [("Again", at_each_due(f6, "Good", ["Good"] * 2)[-1][1] + 400 * 1440)]),
        ("wrong, then wrong again three years later",
         [("Again", 0), ("Again", 3 * 365 * 1440)]),
        ("wrong eight times within the hour",
         [("Again", 0)] + [("Again", 5 * i) for i in range(1, 8)]),
        ("easy each time at its due time, until the longest interval",
         at_each_due(f6, "Easy", ["Easy"] * 6)),
        ("easy each time a year late, until the longest interval",
         at_each_due(f6, "Easy", ["Easy"] * 5, late_by=365 * 1440)),
    ]
    header = ("# Made by make_schedule.py from the published FSRS-6 formulas;"
              " see the script for the settings.")
    lines = [header,
             "# name\treviews (grade@minutes after the first)\tstability\tdifficulty"
             "\tinterval minutes"]
    for name, reviews in cases:
        s, d = schedule(f6, reviews)
        text = " ".join(f"{g}@{at}" for g, at in reviews)
        lines.append(f"{name}\t{text}\t{s:.12g}\t{d:.12g}\t{f6.interval_minutes(s)}")
    write("schedule.tsv", lines)

    lines = [header,
             "# A pair answered wrong, then right at each due time, in its first 30 days;"
             " ts-fsrs 5.4.2's due day for the same answer (see the script).",
             "# grade\tanswered (minutes after the first)\tdue (minutes after the first)"
             "\tts-fsrs due (days after the first)"]
    for (name, at, due), days in zip(month, TS_FSRS_FIRST_MONTH_DUE_DAYS):
        lines.append(f"{name}\t{at}\t{due}\t{days}")
    write("first_month.tsv", lines)


if __name__ == "__main__":
    main()
