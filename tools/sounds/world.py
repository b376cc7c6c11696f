"""Furniture, vehicles and the room."""

from catalogue import sound
from dsp import (bandpass, burst, decay, drive, flutter, hall, lowpass, mix, noise, oscillator, ring, saw,
                 scatter, seamless, shape, sine, thump, vary)
from materials import PLATE, crumble, metal, rip, splinter, stone, wood
from weapons import clack

# Every rhythm in an engine has a whole number of beats in one loop, so the seam falls between equal beats.
LOOP_SECONDS = 2.0
RUN_SECONDS = LOOP_SECONDS + 0.25


def creak(seconds, rate):
    slips = oscillator(seconds, rate, lambda phase: (1 - phase) ** 24, jitter=0.12)
    return shape(mix((1, bandpass(slips, 780, 12)), (0.7, bandpass(slips, 1450, 14))), 0, 1, 0.7, 1, 0)


@sound("world", peak=0.5)
def door_open():
    return mix((0.8, clack(900)), (0.7, creak(0.45, (45, 110, 170, 120)), 0.06))


@sound("world", peak=0.6)
def door_close():
    return hall(mix((0.3, creak(0.14, (150, 70))), (1, wood(1.5), 0.13), (0.5, clack(1050), 0.16)), 0.35, 0.12)


@sound("world", variants=2, peak=0.5)
def bed_spring():
    pitch = vary(150)
    coil = lowpass(saw(0.8, (pitch, pitch * 1.7, pitch * 1.9, pitch * 2)), (1900, 600), q=4)
    return mix((1, decay(flutter(coil, (22, 11), 0.8), attack=0.005)), (0.6, thump(0.15, 90)),
               (0.15, ring(0.4, 1150, PLATE)))


@sound("world", variants=2, peak=0.75)
def wall_crack():
    chips = scatter(0.9, 14, lambda: stone(vary(0.5, 0.3)))
    return hall(mix((1, splinter(vary(1200))), (0.8, thump(0.8, 48)), (0.7, splinter(800), 0.16),
                    (0.6, crumble(900), 0.2), (0.3, chips, 0.35)), 1.0, 0.2)


def pulses(per_second, sharpness):
    return oscillator(RUN_SECONDS, per_second, lambda phase: min(1, phase * 30) * (1 - phase) ** sharpness)


def gated(signal, gate):
    return [sample * level for sample, level in zip(signal, gate)]


def pistons(firings, exhaust):
    """Sharp puffs through a resonant pipe; the half-rate lope is one cylinder firing weaker than the other."""
    puffs = gated(mix((1, [1.0] * len(pulses(firings, 5))), (0.6, noise(RUN_SECONDS))), pulses(firings, 5))
    pipe = mix((1, bandpass(puffs, exhaust, 2)), (0.6, bandpass(puffs, exhaust * 3.3, 2)))
    return drive(flutter(pipe, firings / 2, 0.4), 2.2)


@sound("vehicles", peak=0.35, exact=True)
def buggy_engine():
    valves = gated(bandpass(noise(RUN_SECONDS), 2600), pulses(29, 9))
    return seamless(mix((1, pistons(58, 170)), (0.1, valves)), LOOP_SECONDS)


@sound("vehicles", peak=0.4, exact=True)
def tank_engine():
    tracks = gated(bandpass(noise(RUN_SECONDS), 1300, 7), pulses(9, 7))
    rumble = lowpass(noise(RUN_SECONDS), 130)
    return seamless(mix((1, pistons(34, 105)), (0.45, tracks), (0.4, rumble)), LOOP_SECONDS)


@sound("vehicles", peak=0.45, exact=True)
def helicopter_engine():
    chops = gated(mix((1, lowpass(noise(RUN_SECONDS), 900)), (0.6, sine(RUN_SECONDS, 78))), pulses(13, 4))
    turbine = mix((1, bandpass(noise(RUN_SECONDS), 2900, 14)), (0.3, sine(RUN_SECONDS, 1450)))
    return seamless(mix((1, chops), (0.07, turbine), (0.15, lowpass(noise(RUN_SECONDS), 500))), LOOP_SECONDS)


@sound("vehicles", variants=2)
def detach():
    bolts = scatter(0.4, 5, lambda: metal(vary(0.3, 0.2)))
    return mix((1, metal(vary(1.3))), (0.7, rip(vary(1900))), (0.35, bolts, 0.15))


@sound("vehicles", peak=0.5)
def enter():
    starter = shape(flutter(lowpass(saw(0.4, (70, 120), 0.05), 900, q=2), 12, 0.8), 0, 1, 1, 1, 0)
    return mix((1, clack(700)), (0.7, starter, 0.07))


@sound("vehicles", peak=0.5)
def leave():
    run_down = decay(flutter(lowpass(saw(0.9, (75, 18), 0.05), 450), (14, 5), 0.7))
    return mix((1, clack(560)), (0.8, run_down), (0.15, burst(0.5, 3500), 0.15))
