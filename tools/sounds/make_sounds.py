#!/usr/bin/env python3
"""Makes the files in assets/sounds. Needs sox and espeak-ng. The same recipe always gives the same bytes."""

import argparse
import random
import subprocess
import sys
from array import array
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True

# Importing a module of recipes adds them to the catalogue.
import bodies, interface, materials, tutorial, weapons, world  # noqa: E401, E402, F401
from catalogue import SOUNDS  # noqa: E402
from dsp import RATE, normalise, tidy  # noqa: E402

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"
HIGHEST_PEAK = 0.95
LARGEST_STEP = 0.02


def encode(signal, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-C", "3", "--comment", "", path],
                   input=array("f", signal).tobytes(), check=True)


def find_fault(path, exact):
    """Listens to the encoded file, since encoding moves peaks and smears ends."""
    samples = array("f", subprocess.check_output(["sox", "-V1", path, "-t", "f32", "-"]))
    if max(map(abs, samples)) > HIGHEST_PEAK:
        return f"{path}: clips"
    step = abs(samples[0] - samples[-1]) if exact else max(abs(samples[0]), abs(samples[-1]))
    return f"{path}: clicks at its ends ({step:.3f})" if step > LARGEST_STEP else None


def make(index, variant):
    sound = SOUNDS[index]
    name = f"{sound.name}_{variant}"
    random.seed(name)
    signal = sound.recipe() if sound.exact else tidy(sound.recipe())
    path = OUTPUT / f"{name}.ogg"
    encode(normalise(signal, sound.peak), path)
    return find_fault(path, sound.exact)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefix", nargs="?", default="", help="only names that start so, such as materials/wood")
    prefix = parser.parse_args().prefix
    jobs = [(index, variant) for index, sound in enumerate(SOUNDS) if sound.name.startswith(prefix)
            for variant in range(1, sound.variants + 1)]
    if not jobs:
        sys.exit(f"no sound's name starts with {prefix}")
    with Pool() as pool:
        faults = [fault for fault in pool.starmap(make, jobs, chunksize=1) if fault]
    if faults:
        sys.exit("\n".join(faults))
    print(f"made {len(jobs)} files in {OUTPUT}")


if __name__ == "__main__":
    main()
