"""Each material is a way of being struck. Creating, hitting and breaking are all built from that strike."""

import random
from functools import partial

from catalogue import add
from dsp import (bandpass, bubble, burst, crackle, decay, drive, hall, lowpass, mix, noise, ring, scatter, thump, vary,
                 whoosh)

PLANK = (1, 1.62, 2.57, 3.9, 5.4, 7.6)
SLAB = (1, 1.37, 1.93, 2.48, 3.3, 4.6, 6.1)
PLATE = (1, 1.51, 2.14, 2.76, 3.42, 4.47, 5.4, 6.9, 8.93)
PANE = (1, 1.71, 2.32, 3.1, 4.25, 5.6)
SHELL = (1, 2.1, 3.3, 5.2)


# `size` is 1 for a whole block and less for a fragment, which sounds higher and shorter.
def wood(size):
    return mix((1, ring(0.24 * size, 235 / size, PLANK)), (0.55, burst(0.05, 1700)), (0.5 * size, thump(0.12, 115)))


def stone(size):
    return mix((0.6, ring(0.09 * size, 520 / size, SLAB)), (0.9, burst(0.07, 2300, 0.7)),
               (0.8 * size, thump(0.16, 90)), (0.3, decay(bandpass(crackle(0.25, 1500), 3400))))


def brick(size):
    return mix((0.9, ring(0.12 * size, 720 / size, SLAB)), (0.7, burst(0.09, 1300)),
               (0.6 * size, thump(0.13, 120)), (0.35, decay(bandpass(crackle(0.2, 2500), 2200))))


def soil(size):
    return mix((size, thump(0.18, 80 / size)), (0.9, decay(lowpass(noise(0.22), 520 / size), attack=0.004)),
               (0.3, decay(bandpass(crackle(0.3, 900), 1500))))


def sand(size):
    return mix((0.9, decay(bandpass(crackle(0.45 * size, 9000), (3600, 2000), 0.6), attack=0.012)),
               (0.5, decay(lowpass(noise(0.18), 600), attack=0.006)), (0.35 * size, thump(0.12, 85)))


def glass(size):
    return mix((1, ring(0.45 * size, 1750 / size, PANE)), (0.5, burst(0.015, 6500)), (0.2 * size, thump(0.06, 260)))


def metal(size):
    return mix((1, ring(0.95 * size, 330 / size, PLATE)), (0.6, burst(0.03, 3800)), (0.5 * size, thump(0.12, 110)))


def obsidian(size):
    return mix((0.9, ring(0.3 * size, 930 / size, PANE)), (0.6, burst(0.03, 4200)), (0.9 * size, thump(0.26, 66)))


def cloth(size):
    return mix((1, decay(lowpass(noise(0.24), 380 / size), attack=0.012)), (0.5 * size, thump(0.15, 95)),
               (0.2, decay(bandpass(noise(0.25), 2600), attack=0.03)))


def flesh(size):
    return drive(mix((size, thump(0.17, 105 / size)), (0.75, burst(0.07, 1100)),
                     (0.4, burst(0.2, (500 / size, 1500, 600), 4), 0.012)), 1.6)


def tnt(size):
    """Cardboard tubes with powder shifting inside."""
    return mix((1, ring(0.11 * size, 175 / size, SHELL)), (0.6, burst(0.07, 850, 1.5)),
               (0.25, decay(bandpass(crackle(0.25, 5000), 4500), attack=0.02)))


def plastic(size):
    return mix((1, ring(0.09 * size, 560 / size, SHELL)), (0.7, burst(0.025, 2900, 2)), (0.25 * size, thump(0.07, 190)))


def splinter(pitch):
    return drive(decay(bandpass(crackle(0.55, (2200, 200)), (pitch, pitch * 0.6), 1.6)), 3)


def crumble(pitch):
    return mix((1, decay(lowpass(noise(1.0), (pitch, pitch / 4)))), (0.8, decay(bandpass(crackle(1.2, 900), pitch))))


def shatter(pitch):
    return mix((1, burst(0.5, pitch, 0.6)), (0.7, scatter(0.12, 14, lambda: ring(0.2, vary(pitch * 0.6, 0.5), PANE))))


def pour(pitch):
    return decay(bandpass(crackle(1.3, (9000, 1500)), (pitch, pitch * 0.6), 0.6), attack=0.02)


def rip(pitch):
    return mix((1, whoosh(0.28, (pitch * 0.5, pitch * 1.4))), (1, splinter(pitch), 0.06))


def squelch(pitch):
    return mix((1, burst(0.4, (pitch, pitch * 2, pitch / 2), 3)),
               (0.6, scatter(0.3, 9, lambda: bubble(0.06, vary(pitch / 2, 0.5)))))


# strike, how it gives way and at what pitch, fragments
MATERIALS = [
    (wood, splinter, 1900, 9),
    (stone, crumble, 1500, 14),
    (brick, crumble, 2100, 12),
    (soil, crumble, 700, 8),
    (sand, pour, 3200, 4),
    (glass, shatter, 6000, 22),
    (metal, rip, 2400, 6),
    (obsidian, shatter, 3400, 13),
    (cloth, rip, 2900, 2),
    (flesh, squelch, 800, 4),
    (tnt, rip, 1400, 5),
    (plastic, splinter, 3200, 7),
]


def create(strike):
    """A soft pop as the thing appears, then its own voice, set down lightly."""
    return mix((0.4, bubble(0.09, vary(260))), (1, strike(vary(0.8, 0.06)), 0.025), (0.3, strike(0.65), vary(0.11)))


def hit(strike):
    return strike(vary(1, 0.16))


def smash(strike, give_way, pitch, fragments):
    debris = scatter(0.55, fragments, lambda: strike(random.uniform(0.35, 0.8)))
    return hall(mix((1, strike(vary(1.2))), (0.9, give_way(vary(pitch))), (0.55, debris, 0.06)), 0.5, 0.1)


for strike, *breaking in MATERIALS:
    add(f"materials/{strike.__name__}_create", partial(create, strike), variants=2, peak=0.5)
    add(f"materials/{strike.__name__}_hit", partial(hit, strike), variants=3, peak=0.55)
    add(f"materials/{strike.__name__}_break", partial(smash, strike, *breaking), variants=2, peak=0.75)
