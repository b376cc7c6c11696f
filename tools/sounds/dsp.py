"""The building blocks of every sound. A signal is a list of samples; times are in seconds, pitches in hertz.

Generators and filters return signals with a peak of 1, so that the gains given to `mix` mean what they say.
Wherever a frequency is asked for, a tuple of them glides through its values over the signal's length.
"""

import math
import random

RATE = 44100
SILENCE = 0.001  # What a decay has fallen to when its time is up: -60 dB.


def count(seconds):
    return max(1, round(seconds * RATE))


def vary(value, share=0.1):
    return value * random.uniform(1 - share, 1 + share)


def normalise(signal, peak=1.0):
    scale = peak / (max(map(abs, signal)) or 1.0)
    return [sample * scale for sample in signal]


def glide(values, length):
    if not isinstance(values, tuple):
        return [values] * length
    curve = []
    for i in range(length):
        position = i / length * (len(values) - 1)
        index = int(position)
        curve.append(values[index] + (values[index + 1] - values[index]) * (position - index))
    return curve


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(count(seconds))]


def crackle(seconds, per_second):
    """Sparse clicks, few of them loud: grit, splinters, tearing fibres."""
    chances = glide(per_second, count(seconds))
    return [random.uniform(-1, 1) ** 3 if random.random() < chance / RATE else 0.0 for chance in chances]


def oscillator(seconds, frequency, wave, jitter=0.0):
    """`wave` maps a phase in 0..1 to a sample. `jitter` detunes each cycle anew, as a throat or a hinge does."""
    signal, phase, detune = [], 0.0, 1.0
    for hertz in glide(frequency, count(seconds)):
        signal.append(wave(phase))
        phase += hertz * detune / RATE
        if phase >= 1:
            phase -= 1
            detune = vary(1.0, jitter)
    return signal


def sine(seconds, frequency):
    return oscillator(seconds, frequency, lambda phase: math.sin(math.tau * phase))


def saw(seconds, frequency, jitter=0.0):
    return oscillator(seconds, frequency, lambda phase: 1 - 2 * phase, jitter)


def _filter(signal, frequency, q, low_gain=0, band_gain=0, high_gain=0):
    """A state-variable filter, which stays stable while its frequency glides."""
    output, state1, state2 = [], 0.0, 0.0
    for sample, hertz in zip(signal, glide(frequency, len(signal))):
        g = math.tan(math.pi * hertz / RATE)
        high = (sample - (1 / q + g) * state1 - state2) / (1 + g / q + g * g)
        band = g * high + state1
        low = g * band + state2
        state1, state2 = band + g * high, low + g * band
        output.append(low * low_gain + band * band_gain + high * high_gain)
    return normalise(output)


def lowpass(signal, frequency, q=0.7):
    return _filter(signal, frequency, q, low_gain=1)


def bandpass(signal, frequency, q=1.0):
    return _filter(signal, frequency, q, band_gain=1)


def highpass(signal, frequency, q=0.7):
    return _filter(signal, frequency, q, high_gain=1)


def decay(signal, attack=0.0005):
    """Dies away exponentially over the signal's length."""
    rise, fall = count(attack), math.log(SILENCE) / len(signal)
    return normalise([sample * min(1, i / rise) * math.exp(fall * i) for i, sample in enumerate(signal)])


def shape(signal, *levels):
    """Follows evenly spaced levels."""
    return [sample * level for sample, level in zip(signal, glide(levels, len(signal)))]


def flutter(signal, frequency, depth=1.0):
    wobble = sine(len(signal) / RATE, frequency)
    return [sample * (1 - depth * (1 + swing) / 2) for sample, swing in zip(signal, wobble)]


def drive(signal, amount):
    return normalise([math.tanh(sample * amount) for sample in signal])


def mix(*layers):
    """Each layer is (gain, signal) or (gain, signal, start time)."""
    output = []
    for gain, signal, *start in layers:
        offset = count(start[0]) if start else 0
        output.extend([0.0] * (offset + len(signal) - len(output)))
        for i, sample in enumerate(signal, offset):
            output[i] += gain * sample
    return normalise(output)


def burst(seconds, frequency, q=1.0):
    return decay(bandpass(noise(seconds), frequency, q))


def thump(seconds, frequency):
    """The weight of a blow: a low tone that drops into its pitch."""
    return decay(sine(seconds, (frequency * 1.9, frequency * 1.1, frequency, frequency * 0.9, frequency * 0.8)))


def ring(seconds, frequency, ratios):
    """A struck body. `ratios` are its modes; the higher ones are weaker and die sooner."""
    modes = [ratio for ratio in ratios if frequency * ratio < 15000]
    return mix(*[(vary(ratio ** -0.6, 0.35), decay(sine(seconds / ratio ** 0.5, vary(frequency * ratio, 0.015))))
                 for ratio in modes])


def bubble(seconds, frequency):
    return decay(sine(seconds, (frequency, frequency * 2.6)), attack=0.003)


def whoosh(seconds, frequency, q=2.0):
    return shape(bandpass(noise(seconds), frequency, q), 0, 0.35, 1, 0.4, 0.1, 0)


def scatter(seconds, pieces, make_piece):
    """Debris: many small sounds, dense and loud at first, then thinning out."""
    moments = [random.random() ** 1.6 for _ in range(pieces)]
    return mix(*[(vary(1 - 0.85 * moment, 0.4), make_piece(), moment * seconds) for moment in moments])


def hall(signal, seconds, wet):
    """The echo of the test hall: damped comb filters, smeared by all-passes."""
    padded = signal + [0.0] * count(seconds)
    tail = [0.0] * len(padded)
    for delay in (1031, 1327, 1523, 1871, 2213, 2591):
        feedback, line, damped = SILENCE ** (delay / RATE / seconds), [0.0] * delay, 0.0
        for i, sample in enumerate(padded):
            damped += 0.4 * (line[i % delay] - damped)
            line[i % delay] = sample + damped * feedback
            tail[i] += damped
    for delay in (557, 341, 127):
        line = [0.0] * delay
        for i, sample in enumerate(tail):
            tail[i] = line[i % delay] - 0.6 * sample
            line[i % delay] = sample + 0.6 * tail[i]
    return mix((1, signal), (wet, normalise(tail)))


def seamless(signal, seconds):
    """Cuts a loop of `seconds` from a longer signal, fading what is left over into the loop's start."""
    length = count(seconds)
    loop, spare = signal[:length], signal[length:]
    for i, sample in enumerate(spare):
        loop[i] = sample + (loop[i] - sample) * i / len(spare)
    return loop


def tidy(signal):
    """Removes inaudible rumble and the silent tail, and fades both ends so that neither clicks."""
    signal = highpass(signal, 30)
    end = max(i for i, sample in enumerate(signal) if abs(sample) > 0.003)
    lead, rise, fall = count(0.004), count(0.0005), count(0.015)
    faded = [sample * min(1, i / rise, (end - i) / fall) for i, sample in enumerate(signal[:end])]
    return [0.0] * lead + faded + [0.0] * lead
