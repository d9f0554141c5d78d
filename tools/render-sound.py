#!/usr/bin/env python3
"""Renders one sound source to Ogg Vorbis at the game's loudness: render-sound.py SOURCE OUT.ogg

NAME.abc is a score. One of 20 seconds or more is a tune, which loops; a shorter one is a jingle.
NAME.sox is an effect, mixed from one voice a line:

    START[,START...] GAIN SYNTH | EFFECTS

START is in seconds and GAIN in dB against the other voices. SYNTH holds the arguments of sox's `synth`, EFFECTS any
further sox effects. A line `quieter DB` lowers the whole effect, for noises that lie under the others. # starts a comment.
Write sweeps as 300:900; sox garbles falling 900/300 sweeps of anything but a sine.
"""
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = "44100"
SHORTEST_TUNE = 20  # seconds
TUNE_LEVEL = -26  # dB, on average
EFFECT_LEVEL = -16  # dB, over the loudest 50 ms
HIGHEST_PEAK = -3  # dB; the encoder overshoots a little


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{sys.argv[1]}: {command[0]} failed\n{done.stdout}{done.stderr}")
    return done.stdout + done.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)


def variable_length(data, at):
    value = 0
    while True:
        value = value << 7 | data[at] & 0x7F
        at += 1
        if data[at - 1] < 0x80:
            return value, at


def track_events(track):
    """Yields (tick, meta type or None, meta bytes) for each event of a MIDI track."""
    at = tick = status = 0
    while at < len(track):
        delta, at = variable_length(track, at)
        tick += delta
        if track[at] >= 0x80:
            status = track[at]
            at += 1
        if status >= 0xF0:
            meta = track[at] if status == 0xFF else None
            size, at = variable_length(track, at + (status == 0xFF))
            yield tick, meta, track[at:at + size]
            at += size
        else:
            yield tick, None, b""
            at += 1 if 0xC0 <= status < 0xE0 else 2


def score_seconds(midi):
    """The written length of the score, without the ring of its last notes."""
    set_tempo = 0x51
    tracks, quarter = struct.unpack(">HH", midi[10:14])
    at, end, tempos = 14, 0, {0: 500_000}
    for _ in range(tracks):
        (size,) = struct.unpack(">I", midi[at + 4:at + 8])
        for tick, meta, data in track_events(midi[at + 8:at + 8 + size]):
            end = max(end, tick)
            if meta == set_tempo:
                tempos[tick] = int.from_bytes(data, "big")
        at += 8 + size
    eighth = quarter // 2
    end = round(end / eighth) * eighth  # abc2midi ends its tracks a few ticks late
    changes = sorted(tempos)
    return sum((until - tick) * tempos[tick] for tick, until in zip(changes, changes[1:] + [end])) / quarter / 1e6


def level(sound, out, measure, target):
    stats = {}
    settling = 0.3  # seconds that the meter needs before it reads true
    for line in sox(sound, "-n", "pad", settling, settling, "stats").splitlines():
        if " dB" in line:
            name, values = line.split(" dB")
            stats[name.strip()] = float(values.split()[0])
    if stats["Pk lev"] < -80:
        sys.exit(f"{sys.argv[1]}: it is silent")
    sox(sound, "-C", "3", out, "gain", min(target - stats[measure], HIGHEST_PEAK - stats["Pk lev"]))


def render_score(source, out, work):
    midi, played, shaped = work / "score.mid", work / "played.wav", work / "shaped.wav"
    for line in run("abc2midi", source, "-o", midi, "-quiet").splitlines():
        if line.startswith(("Error", "Warning")):
            print(f"{source}: {line}")
    run("fluidsynth", "-niq", "-g", "0.4", "-r", RATE, "-O", "float", "-F", played, SOUND_FONT, midi)
    seconds = score_seconds(midi.read_bytes())
    if seconds < SHORTEST_TUNE:
        sox(played, shaped, "remix", "-", "norm", -6, "reverse", "silence", 1, 0.01, "0.3%", "fade", 0.05, "reverse")
        return level(shaped, out, "RMS Pk", EFFECT_LEVEL)
    # What still rings at the end is mixed over the beginning, so that the loop has no seam.
    ring = work / "ring.wav"
    sox(played, ring, "pad", 0, 4, "trim", seconds)
    sox("-m", played, ring, shaped, "pad", 0, 4, "trim", 0, seconds)
    level(shaped, out, "RMS lev", TUNE_LEVEL)


def render_effect(source, out, work):
    voices, target = [], EFFECT_LEVEL
    for line in source.read_text().splitlines():
        synth, _, effects = line.partition("#")[0].partition("|")
        words = synth.split()
        if words[:1] == ["quieter"]:
            target -= float(words[1])
        elif words:
            for start in words[0].split(","):
                voices.append(work / f"voice{len(voices)}.wav")
                sox("-r", RATE, "-c", 1, "-n", voices[-1], "synth", *words[2:], "gain", -30, *effects.split(),
                    "norm", float(words[1]) - 6, "pad", start, 0.06)
    mixed = work / "mixed.wav"
    sox(*(["-m"] if len(voices) > 1 else []), *voices, mixed)
    level(mixed, out, "RMS Pk", target)


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        (render_score if source.suffix == ".abc" else render_effect)(source, out, Path(work))


if __name__ == "__main__":
    main()
