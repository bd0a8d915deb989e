#!/usr/bin/env python3
"""Writes the small built-in sound clips (content/Audio/*.wav) and the manifest of clip lengths
for sounds shipped without a file (content/Audio/Lengths.json): the fixed ones below and every
"sound" row of the effect table. Run from the repository root."""
import json
import math
import struct
import wave

# name: (seconds, frequency of the tone in Hz, peak level, sample rate)
TONES = {
    "Click": (0.1, 880.0, 0.5, 22050),
    "Beep": (0.25, 440.0, 0.25, 22050),
}

# Sounds known by their length only: they play silent for as long as the real ones last.
LENGTHS = {
    "Audio/Music_InMap": 92.0,
    "Audio/Music_InBattle": 120.5,
    "Audio/Headshot": 0.8,
}


CONFIG_EFF = "content/Config/Effect/ConfigEff.txt"
# Lengths of the effect table's sounds by a part of their path; others last half a second.
EFFECT_LENGTHS = [
    ("Sound/Music/", 95.0),
    ("_Reload_", 1.6),
    ("Guns_FlameThrower_Shoot", 2.0),
    ("Guns_Minigun_Shoot", 1.2),
    ("s_player_low_health01", 1.1),
    ("Headshot", 0.8),
    ("WindowBroken", 0.9),
    ("Grenades_Explose", 1.5),
    ("Firework", 2.5),
]


def effect_sound_lengths():
    lengths = {}
    with open(CONFIG_EFF) as f:
        next(f)
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) < 3 or cells[1] != "sound":
                continue
            path = cells[2]
            lengths[path] = next((seconds for part, seconds in EFFECT_LENGTHS if part in path), 0.5)
    return lengths


def write_tone(path, seconds, tone, peak, rate):
    frames = int(round(seconds * rate))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        data = b"".join(
            struct.pack("<h", int(round(peak * 32767 * math.sin(2 * math.pi * tone * i / rate))))
            for i in range(frames))
        out.writeframes(data)


def main():
    for name, (seconds, tone, peak, rate) in TONES.items():
        write_tone(f"content/Audio/{name}.wav", seconds, tone, peak, rate)
    with open("content/Audio/Lengths.json", "w") as out:
        json.dump({"kind": "AudioLengths", "clips": {**LENGTHS, **effect_sound_lengths()}}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
