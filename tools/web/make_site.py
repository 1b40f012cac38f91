#!/usr/bin/env python3
"""Puts the page around the compiled game.

    make_site.py SOURCE_ROOT SITE_DIR DATA_DIR [SHOTS_DIR]

SITE_DIR already holds quorvantel.js, .wasm and .data (the data folder
without its music). This adds the page, the web app manifest, the icons (the
craft from art/, scaled by whole factors), the music tracks of DATA_DIR in
music/ (each fetched when it first plays), and the service worker with the
list of files to keep and a version made from their contents, so a new build
replaces the old offline copy. The manifest lists the screenshots of
SHOTS_DIR (the game's own, made by the desktop build), copied to
screenshots/; they are not part of the offline copy. The page is told the sizes of the game's files
(its loading bar) and where each track lies, by a name that holds a hash of
its contents: a track the player's offline copy holds is kept across builds
for as long as it stays the same.
"""
import hashlib
import json
import os
import shutil
import struct
import sys
import zlib

GAME_FILES = ["quorvantel.js", "quorvantel.wasm", "quorvantel.data"]
PAGE_FILES = ["index.html", "manifest.webmanifest"]
BACKGROUND = (0x0C, 0x0E, 0x1C, 0xFF)  # the game's clear colour
MUSIC = "Assets/Sound/Music"  # in the data folder
# The screenshots the desktop build makes, in the manifest's order.
SHOTS = [("menu", "The main menu"), ("level", "A level: the craft dodges what falls"),
         ("story", "A story scene in the city")]


def read_palette(path):
    colours = {}
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            key, rgba = line.split()
            colours[key] = tuple(bytes.fromhex(rgba))
    return colours


def first_frame(path):
    """The first frame of a sprite source: rows of palette characters."""
    rows = []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("out ") or line.startswith("#"):
                continue
            if line.startswith("--"):
                break
            if line:
                rows.append(line)
    return rows


def icon(rows, palette, size, margin):
    """The sprite centred on the background at the largest whole scale inside the margin."""
    height, width = len(rows), max(len(r) for r in rows)
    inner = size - 2 * margin
    scale = max(1, min(inner // width, inner // height))
    left = (size - width * scale) // 2
    top = (size - height * scale) // 2
    pixels = [[BACKGROUND] * size for _ in range(size)]
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            colour = palette[key]
            if colour[3] == 0:
                continue
            for dy in range(scale):
                line = pixels[top + y * scale + dy]
                for dx in range(scale):
                    line[left + x * scale + dx] = colour
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def copy_tracks(data, site):
    """The tracks into SITE/music: data path -> address, with a hash of the contents."""
    tracks = {}
    out = os.path.join(site, "music")
    shutil.rmtree(out, ignore_errors=True)
    music = os.path.join(data, MUSIC)
    for folder, _, names in sorted(os.walk(music)):
        for name in sorted(names):
            if not name.endswith(".ogg"):
                continue
            source = os.path.join(folder, name)
            relative = os.path.relpath(source, music).replace(os.sep, "/")
            target = os.path.join(out, relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
            with open(source, "rb") as f:
                stamp = hashlib.sha256(f.read()).hexdigest()[:12]
            tracks[MUSIC + "/" + relative] = "music/" + relative + "?v=" + stamp
    if not tracks:
        sys.exit(f"no music tracks in {music}")
    return tracks


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        sys.exit(f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def add_screenshots(shots, site):
    """The screenshots into SITE/screenshots and the manifest."""
    out = os.path.join(site, "screenshots")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    listed = []
    for name, label in SHOTS:
        source = os.path.join(shots, name + ".png")
        if not os.path.exists(source):
            sys.exit(f"{source} is missing: build the desktop's qv_screenshots first")
        shutil.copyfile(source, os.path.join(out, name + ".png"))
        width, height = png_size(source)
        listed.append({"src": f"screenshots/{name}.png", "sizes": f"{width}x{height}", "type": "image/png",
                       "form_factor": "narrow", "label": label})
    manifest = os.path.join(site, "manifest.webmanifest")
    with open(manifest) as f:
        fields = json.load(f)
    fields["screenshots"] = listed
    with open(manifest, "w") as f:
        json.dump(fields, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    root, site, data = sys.argv[1], sys.argv[2], sys.argv[3]
    web = os.path.join(root, "platform", "web")
    for name in GAME_FILES:
        if not os.path.exists(os.path.join(site, name)):
            sys.exit(f"{name} is missing in {site}: build the game first")
    for name in PAGE_FILES:
        shutil.copy(os.path.join(web, name), os.path.join(site, name))

    if len(sys.argv) == 5:
        add_screenshots(sys.argv[4], site)

    palette = read_palette(os.path.join(root, "art", "palette.txt"))
    craft = first_frame(os.path.join(root, "art", "sprites", "craft.txt"))
    icons = {"icon-192.png": (192, 24), "icon-512.png": (512, 64), "icon-maskable-512.png": (512, 112)}
    for name, (size, margin) in icons.items():
        write_png(os.path.join(site, name), icon(craft, palette, size, margin))

    tracks = copy_tracks(data, site)
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in GAME_FILES}
    page = os.path.join(site, "index.html")
    with open(page) as f:
        text = f.read()
    with open(page, "w") as f:
        f.write(text.replace("@SITE@", json.dumps({"sizes": sizes, "tracks": tracks}, sort_keys=True)))

    files = PAGE_FILES + GAME_FILES + sorted(icons)
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(web, "sw.js")) as f:
        worker = f.read()
    # The page is kept as "./", the address it is opened at (a request for
    # it again is then a 304), and answers every navigation.
    kept = ["./"] + [name for name in files if name != "index.html"]
    worker = (worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(kept))
              .replace("@TRACKS@", json.dumps(sorted(tracks.values()))))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
