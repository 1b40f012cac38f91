#!/usr/bin/env python3
"""Compiles the libraries of the web build for wasm from Debian's source packages.

    build_libs.py OUT_DIR

For each library: `apt-get source` into OUT_DIR/src (once), then every source
file with emcc, in parallel, into OUT_DIR/<package>-<debian version>-r<RECIPE>/
with lib<name>.a and its headers under include/. A finished library leaves a
`done` stamp there, so the next build takes it as it is; a new Debian version
or a change of the recipe below builds into a new folder.

Nothing is downloaded but Debian's own sources. No threads, and no system
include folder on the wasm include path: each library sees only its own
headers and those of the libraries below it.
"""
import concurrent.futures
import glob
import os
import re
import shutil
import subprocess
import sys

# Raise when a recipe changes, so cached libraries are built again.
RECIPE = 5
CFLAGS = ["-O2", "-w", "-fno-exceptions"]


def run(cmd, cwd=None):
    subprocess.run(cmd, cwd=cwd, check=True)


def source_version(package):
    out = subprocess.run(["apt-cache", "showsrc", package], check=True, capture_output=True, text=True).stdout
    versions = re.findall(r"^Version: (\S+)$", out, re.M)
    if not versions:
        sys.exit(f"no source package {package}: is a deb-src line there? (scripts/web-deps.sh adds one)")
    return sorted(versions, key=debian_key)[-1]


def debian_key(version):
    # Good enough for picking the newest of a few versions of one package.
    return [int(p) if p.isdigit() else p for p in re.split(r"(\d+)", version)]


def fetch(package, version, src_root):
    upstream = version.split(":")[-1].rsplit("-", 1)[0]
    folder = os.path.join(src_root, f"{package}-{upstream}")
    if not os.path.isdir(folder):
        os.makedirs(src_root, exist_ok=True)
        done = subprocess.run(["apt-get", "source", "-qq", f"{package}={version}"], cwd=src_root,
                              capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"apt-get source {package}={version} failed:\n{done.stdout}{done.stderr}")
    return folder


def compile_all(sources, flags, obj_dir, jobs):
    os.makedirs(obj_dir, exist_ok=True)

    def one(i_src):
        i, src = i_src
        obj = os.path.join(obj_dir, f"{i:03d}_{os.path.basename(src)}.o")
        tool = ["em++"] if src.endswith(".cpp") else ["emcc"]
        subprocess.run(tool + CFLAGS + flags + ["-c", src, "-o", obj], check=True)
        return obj

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(one, enumerate(sources)))


def archive(lib, objects):
    if os.path.exists(lib):
        os.remove(lib)
    run(["emar", "rcs", lib] + objects)


def files(root, patterns):
    out = []
    for p in patterns:
        out += sorted(glob.glob(os.path.join(root, p)))
    return out


# ---------------------------------------------------------------- recipes
# Each gets the source folder, the output folder and the include folders of
# the libraries it builds on; it returns its own include folder.

def sdl2(src, out, deps, jobs):
    s = os.path.join(src, "src")
    generic = ["*.c", "atomic/*.c", "audio/*.c", "cpuinfo/*.c", "dynapi/*.c", "events/*.c", "file/*.c",
               "haptic/*.c", "joystick/*.c", "libm/*.c", "locale/*.c", "misc/*.c", "power/*.c", "render/*.c",
               "render/software/*.c", "render/opengles2/*.c", "sensor/*.c", "stdlib/*.c", "thread/*.c",
               "timer/*.c", "video/*.c", "video/yuv2rgb/*.c"]
    platform = ["audio/emscripten/*.c", "audio/dummy/*.c", "audio/disk/*.c", "filesystem/emscripten/*.c", "haptic/dummy/*.c",
                "joystick/emscripten/*.c", "joystick/virtual/*.c", "loadso/dlopen/*.c", "locale/emscripten/*.c",
                "misc/emscripten/*.c", "power/emscripten/*.c", "sensor/dummy/*.c", "thread/generic/*.c",
                "timer/unix/*.c", "video/emscripten/*.c", "video/dummy/*.c"]
    include = os.path.join(out, "include")
    shutil.copytree(os.path.join(src, "include"), include, dirs_exist_ok=True)
    objs = compile_all(files(s, generic + platform), ["-I" + include, "-I" + s], os.path.join(out, "obj"), jobs)
    archive(os.path.join(out, "libSDL2.a"), objs)
    return include


def sdl2_image(src, out, deps, jobs):
    include = os.path.join(out, "include")
    os.makedirs(include, exist_ok=True)
    shutil.copy(os.path.join(src, "SDL_image.h"), include)
    # PNG through the bundled stb_image, saving PNG through the bundled miniz;
    # the other formats compile to stubs.
    flags = [f"-I{d}" for d in deps] + ["-I" + src, "-DLOAD_PNG", "-DUSE_STBIMAGE", "-DSDL_IMAGE_SAVE_PNG=1"]
    objs = compile_all(files(src, ["IMG*.c"]), flags, os.path.join(out, "obj"), jobs)
    archive(os.path.join(out, "libSDL2_image.a"), objs)
    return include


def sdl2_mixer(src, out, deps, jobs):
    include = os.path.join(out, "include")
    os.makedirs(include, exist_ok=True)
    shutil.copy(os.path.join(src, "include", "SDL_mixer.h"), include)
    # WAV effects and Ogg Vorbis music through the bundled stb_vorbis (it keeps
    # a track's exact length, so the loops are seamless; the bundled MP3
    # decoder plays the encoder's lead-in and padding).
    s = os.path.join(src, "src")
    flags = [f"-I{d}" for d in deps] + ["-I" + include, "-I" + s, "-I" + os.path.join(s, "codecs"),
                                        "-DMUSIC_WAV", "-DMUSIC_OGG", "-DOGG_USE_STB"]
    objs = compile_all(files(s, ["*.c", "codecs/*.c"]), flags, os.path.join(out, "obj"), jobs)
    archive(os.path.join(out, "libSDL2_mixer.a"), objs)
    return include


def nlohmann_json(out):
    # Header-only: the headers of Debian's installed package, copied so that
    # /usr/include itself never is on the wasm include path.
    include = os.path.join(out, "include")
    shutil.copytree("/usr/include/nlohmann", os.path.join(include, "nlohmann"), dirs_exist_ok=True)
    return include


def box2d(src, out, deps, jobs):
    include = os.path.join(out, "include")
    shutil.copytree(os.path.join(src, "include"), include, dirs_exist_ok=True)
    sources = files(os.path.join(src, "src"), ["collision/*.cpp", "common/*.cpp", "dynamics/*.cpp", "rope/*.cpp"])
    objs = compile_all(sources, ["-I" + include, "-I" + os.path.join(src, "src"), "-std=c++17"],
                       os.path.join(out, "obj"), jobs)
    archive(os.path.join(out, "libbox2d.a"), objs)
    return include


# (package, recipe, the packages whose headers it needs)
LIBRARIES = [
    ("libsdl2", sdl2, []),
    ("libsdl2-image", sdl2_image, ["libsdl2"]),
    ("libsdl2-mixer", sdl2_mixer, ["libsdl2"]),
    ("box2d", box2d, []),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = os.path.abspath(sys.argv[1])
    jobs = int(os.environ.get("JOBS", os.cpu_count() or 2))
    includes = {}
    archives = []
    for package, recipe, needs in LIBRARIES:
        version = source_version(package)
        out = os.path.join(root, f"{package}-{version.replace(':', '_')}-r{RECIPE}")
        stamp = os.path.join(out, "done")
        if not os.path.exists(stamp):
            src = fetch(package, version, os.path.join(root, "src"))
            print(f"Building {package} {version} for wasm", flush=True)
            shutil.rmtree(out, ignore_errors=True)
            os.makedirs(out)
            recipe(src, out, [includes[n] for n in needs], jobs)
            open(stamp, "w").close()
        includes[package] = os.path.join(out, "include")
        archives += glob.glob(os.path.join(out, "*.a"))
    json_version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "nlohmann-json3-dev"], check=True,
                                  capture_output=True, text=True).stdout.strip()
    json_out = os.path.join(root, f"nlohmann-json3-{json_version}")
    if not os.path.isdir(json_out):
        nlohmann_json(json_out)
    includes["nlohmann-json3"] = os.path.join(json_out, "include")
    # What the game's build reads: one include folder a line, then the archives.
    with open(os.path.join(root, "libs.txt"), "w") as f:
        for include in includes.values():
            f.write(f"include {include}\n")
        for a in archives:
            f.write(f"lib {a}\n")


if __name__ == "__main__":
    main()
