#!/usr/bin/env python3
"""Writes the small built-in sound clips (content/Audio/*.wav) and the manifest of clip lengths
for sounds shipped without a file (content/Audio/Lengths.json). Run from the repository root."""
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
        json.dump({"kind": "AudioLengths", "clips": LENGTHS}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
