#!/usr/bin/env python3
"""Rebuilds the models and sounds under content/. Name groups ("tiles", "music") to rebuild only those."""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # Keeps __pycache__ out of the tree; it must come before our own imports.

import gltf
import synth

CONTENT = Path(__file__).resolve().parents[2] / "content"
MODEL_GROUPS = ["characters", "tiles", "covers", "items", "camp", "stations", "props", "scenery"]
SOUND_GROUPS = ["effects", "music"]


def files_of(group):
    """Path below content/ to the bytes of the file."""
    module = importlib.import_module(group)
    if group in MODEL_GROUPS:
        return {f"models/{group}/{name}.glb": gltf.encode(model) for name, model in module.models().items()}
    return {f"sounds/{name}.wav": synth.encode(samples) for name, samples in module.sounds().items()}


def main(groups):
    known = MODEL_GROUPS + SOUND_GROUPS
    if not set(groups) <= set(known):
        sys.exit("The groups are: " + " ".join(known))
    for group in groups or known:
        files = files_of(group)
        for name, data in files.items():
            path = CONTENT / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
        print(f"{group}: {len(files)} files, {sum(map(len, files.values())) // 1024} KiB")


if __name__ == "__main__":
    main(sys.argv[1:])
