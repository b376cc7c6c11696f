"""Guns, blasts and blades."""

from catalogue import sound
from dsp import (bandpass, bubble, burst, crackle, decay, drive, hall, highpass, lowpass, mix, noise, ring, scatter,
                 shape, sine, thump, vary, whoosh)
from materials import PANE, PLATE, SLAB, flesh, squelch, stone


def shot(seconds, brightness, weight, echo):
    """A crack, a report that darkens as it dies, and a thump in the chest, pressed together."""
    report = decay(lowpass(noise(seconds), (vary(brightness), brightness / 3, brightness / 8, 200)))
    dry = mix((0.7, decay(highpass(noise(0.025), 2500))), (1, report), (0.6, thump(seconds * 0.7, vary(weight, 0.06))))
    return hall(drive(dry, 3.5), echo, 0.2)


def clack(pitch):
    return mix((1, ring(0.06, vary(pitch), PLATE)), (0.9, burst(0.035, pitch * 2)))


@sound("weapons", variants=3)
def pistol():
    return mix((1, shot(0.22, 6000, 150, 0.45)), (0.16, clack(1500), 0.07))


@sound("weapons", variants=3, peak=0.78)
def revolver():
    return mix((1, shot(0.42, 4600, 105, 0.8)), (0.09, ring(0.5, 1250, PLATE)))


@sound("weapons", variants=3)
def carbine():
    return mix((1, shot(0.2, 8500, 120, 0.5)), (0.22, clack(950), 0.045))


@sound("weapons", variants=3, peak=0.62)
def machine_gun():
    return mix((1, shot(0.17, 3800, 90, 0.3)), (0.3, clack(620), 0.03))


@sound("weapons", variants=3, peak=0.8)
def shotgun():
    return mix((1, shot(0.6, 3400, 72, 0.8)), (0.25, clack(520), 0.36), (0.1, whoosh(0.1, 2200), 0.38),
               (0.3, clack(740), 0.5))


@sound("weapons", variants=3, peak=0.72)
def sniper_rifle():
    return mix((1, shot(0.55, 11000, 84, 1.5)), (0.14, shot(0.4, 1800, 84, 0.8), 0.23), (0.14, clack(1100), 0.62),
               (0.17, clack(800), 0.78))


@sound("weapons", variants=2, peak=0.8)
def cannon():
    return mix((1, shot(1.2, 2200, 50, 1.6)), (0.16, ring(0.8, 190, PLATE), 0.04), (0.14, clack(300), 0.7))


@sound("weapons", variants=3, peak=0.45)
def ricochet():
    pitch = vary(3600, 0.2)
    fall = (pitch, pitch * 0.62, pitch * 0.45, pitch * 0.36)
    whine = mix((1, bandpass(noise(0.7), fall, 28)), (0.4, sine(0.7, fall)))
    return mix((1, clack(1900)), (0.8, decay(whine, attack=0.02), 0.008))


@sound("weapons", variants=3, peak=0.8)
def explosion():
    fireball = decay(lowpass(noise(2.0), (vary(2800), 700, 300, 160, 90)), attack=0.003)
    blast = drive(mix((0.5, burst(0.08, 2500, 0.5)), (1, fireball), (0.7, thump(1.1, vary(46)))), 4)
    rubble = scatter(1.1, 22, lambda: stone(vary(0.55, 0.4)))
    return hall(mix((1, blast), (0.13, rubble, 0.3)), 1.2, 0.2)


@sound("weapons", peak=0.4)
def fuse():
    sputter = mix((0.5, bandpass(noise(1.5), 5500, 1.5)), (1, bandpass(crackle(1.5, 260), 3200)))
    return mix((1, burst(0.25, (1500, 5000))), (0.7, shape(sputter, 0.5, 1, 0.7, 1, 0.8, 1, 0)))


@sound("weapons", variants=3, peak=0.6)
def stab():
    return mix((0.7, burst(0.14, (vary(5200), 1800), 2.5)), (1, flesh(vary(0.85)), 0.015),
               (0.5, squelch(vary(900)), 0.03))


@sound("weapons", variants=2, peak=0.45)
def blade_stick():
    return mix((1, flesh(vary(1.15))), (0.25, ring(0.25, vary(820), SLAB)))


@sound("weapons", variants=2, peak=0.5)
def blade_pull():
    return mix((0.8, whoosh(0.2, (500, vary(2600)), 4)), (0.7, bubble(0.08, vary(330)), 0.11),
               (0.4, decay(ring(0.55, vary(2500), PANE), attack=0.04), 0.1))


@sound("weapons", variants=2, peak=0.45)
def syringe():
    return mix((0.6, clack(2600)), (0.55, whoosh(0.35, (3000, 6500), 5), 0.03),
               (0.7, scatter(0.25, 7, lambda: bubble(0.05, vary(750, 0.35))), 0.1))
