"""Buttons, panels and tools: quiet, wooden and short, since they are heard often."""

from catalogue import sound
from dsp import bandpass, bubble, burst, crackle, decay, hall, mix, ring, scatter, thump, vary, whoosh
from materials import PANE, SHELL

BAR = (1, 3.93, 9.2)


def note(pitch):
    return mix((1, ring(0.28, pitch, BAR)), (0.2, burst(0.012, 2200)))


@sound("interface", peak=0.3)
def click():
    return mix((1, ring(0.05, 880, SHELL)), (0.5, burst(0.012, 3200)))


@sound("interface", peak=0.35)
def panel_open():
    return mix((0.4, whoosh(0.16, (700, 2600))), (0.8, note(523), 0.02), (1, note(784), 0.09))


@sound("interface", peak=0.35)
def panel_close():
    return mix((0.4, whoosh(0.16, (2400, 600))), (0.8, note(659), 0.02), (1, note(440), 0.09))


@sound("interface", peak=0.3)
def page():
    return mix((0.7, whoosh(0.13, (1400, 4200), 1.2)), (1, click(), 0.08))


@sound("interface", peak=0.5)
def delete():
    crumple = decay(bandpass(crackle(0.3, 1200), (3200, 900), 1.5))
    return mix((1, crumple), (0.6, whoosh(0.16, (2600, 400), 3)), (0.7, bubble(0.1, 190), 0.1))


@sound("interface", peak=0.45)
def freeze():
    crystals = scatter(0.25, 10, lambda: ring(0.3, vary(3400, 0.35), PANE))
    frost = decay(bandpass(crackle(0.5, 1800), (3000, 8000), 2))
    return hall(mix((0.8, frost), (1, crystals), (0.3, thump(0.08, 220))), 0.5, 0.2)


@sound("interface", peak=0.6)
def clear():
    sweep = mix((1, whoosh(0.75, (250, 900, 3200, 900, 400), 1.6)), (0.6, whoosh(0.7, (120, 420, 150))))
    return hall(mix((1, sweep), (0.14, note(1047), 0.42), (0.12, note(1568), 0.52)), 0.5, 0.15)
