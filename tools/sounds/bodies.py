"""What characters are made of, and their voices."""

from catalogue import add, sound
from dsp import (bandpass, bubble, burst, crackle, drive, flutter, hall, lowpass, mix, noise, ring, saw, scatter, shape,
                 thump, vary)
from materials import PLANK, flesh, splinter, squelch


@sound("bodies", variants=3, peak=0.65)
def bone_crack():
    def snap():
        return mix((1, burst(0.02, vary(3000, 0.3), 2)), (0.7, ring(0.04, vary(950, 0.3), PLANK)))
    return drive(mix((1, snap()), (0.8, scatter(0.07, 5, snap), 0.015), (0.3, thump(0.1, 140))), 2)


@sound("bodies", variants=3)
def tear():
    fibres = shape(bandpass(crackle(0.3, (500, 3500)), (700, vary(2200)), 2), 0.5, 1, 1, 0)
    return mix((1, drive(fibres, 2)), (0.6, flesh(1.1)), (0.8, squelch(vary(700)), 0.14), (0.3, splinter(1500), 0.1))


@sound("bodies", variants=3, peak=0.65)
def punch():
    return drive(mix((1, thump(0.2, vary(85))), (0.9, burst(0.06, vary(1500, 0.25), 0.8)), (0.6, flesh(1))), 2.5)


@sound("bodies", variants=4, peak=0.22)
def blood_splash():
    return mix((1, burst(0.07, (vary(2400, 0.3), 900), 2)), (0.6, bubble(0.06, vary(620, 0.35)), 0.008))


# The first three formants of each vowel, for a low voice.
AH, EH, EE, OH, OO = (760, 1200, 2600), (560, 1800, 2550), (320, 2200, 2950), (520, 860, 2450), (340, 720, 2350)


def cry(syllables, throat=1.0, rasp=0.02, breath=0.1):
    """Each syllable is (seconds, pitches, vowels). A larger `throat` value is a smaller, brighter throat."""
    layers, start = [], 0.0
    for seconds, pitches, vowels in syllables:
        seconds, key = vary(seconds, 0.12), vary(1, 0.07)
        cords = lowpass(saw(seconds, tuple(pitch * key for pitch in pitches), rasp), 3500)
        air = mix((1, cords), (breath, noise(seconds)))
        formants = [tuple(hertz * throat for hertz in track) for track in zip(*vowels)]
        voice = mix(*[(gain, bandpass(air, track, 7)) for gain, track in zip((1, 0.6, 0.25), formants)])
        layers.append((1, shape(flutter(voice, vary(8), 0.3), 0, 0.9, 1, 1, 0.9, 0.8, 0.5, 0), start))
        start += seconds + 0.05
    return mix(*layers)


def worker():
    return cry([(0.26, (150, 215, 180), (OO, OH, AH)), (0.7, (170, 270, 280, 245, 160), (OO, AH, AH, OH))])


def ranger():
    return cry([(0.14, (190, 240), (AH, AH)), (0.14, (210, 265), (AH, EH)), (0.55, (240, 340, 310, 210), (EH, AH, AH))],
               throat=1.05, breath=0.25)


def medic():
    return cry([(0.2, (380, 520), (EE, EE)), (0.65, (460, 640, 660, 600, 430), (EE, EH, AH, AH))], throat=1.2, rasp=0.01)


def knight():
    voice = cry([(0.22, (125, 150), (OH, OH)), (0.7, (130, 200, 190, 115), (OO, OH, OH, OO))], throat=0.92)
    helmet = [(0.7 ** bounce, voice, 0.0023 * bounce) for bounce in range(6)]
    return hall(mix(*helmet), 0.2, 0.25)


def ghoul():
    groan = cry([(1.1, (70, 105, 125, 90, 55), (OO, EH, AH, OH, OO))], throat=0.85, rasp=0.22, breath=0.5)
    return drive(flutter(groan, 27, 0.6), 2.5)


def astronaut():
    voice = cry([(0.2, (200, 235), (AH, AH)), (0.55, (250, 320, 290, 190), (OH, OH, OO))], throat=1.08)
    squelch_noise = burst(0.16, 2600, 1.5)
    return mix((0.4, squelch_noise), (1, drive(bandpass(voice, 1400, 1.4), 3), 0.06), (0.5, squelch_noise, 0.92))


for character in (worker, ranger, medic, knight, ghoul, astronaut):
    add(f"fear/{character.__name__}", character, variants=2, peak=0.45)
