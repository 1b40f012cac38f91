// What the browser tests share: the site on the loopback server, Debian's
// chromium at a phone's size with touch, taps on the view, and the desktop
// build for reference runs.
'use strict';
const { spawn, spawnSync, execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = process.env.QV_WEB_SITE || path.join(ROOT, 'build-web', 'site');
const NATIVE = process.env.QV_NATIVE || path.join(ROOT, 'build', 'quorvantel');
const VIEW = { w: 144, h: 320 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SAVE_FILE = '/save/quorvantel/quorvantel.save';

function chromiumPath() {
  if (process.env.QV_CHROMIUM) return process.env.QV_CHROMIUM;
  const found = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim();
  return found || '/usr/bin/chromium';
}

// The site on a free port: { url, stop() }. `args` go to the server
// (a --log file, a shaped link).
function startServer(args = []) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(ROOT, 'tools', 'web', 'serve.py'), SITE, '--port', '0', '--quiet', ...args],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    const stop = () => { if (server.exitCode === null) server.kill(); };
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (m) resolve({ url: m[0], stop });
    });
  });
}

function launchBrowser(extra = []) {
  // (containers often have a small /dev/shm)
  const args = ['--disable-dev-shm-usage', ...extra];
  // The sandbox cannot start as root (CI containers); everyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), args });
}

// A tap with a finger at a point of the 144 x 320 view.
async function tap(page, at) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (at.x + 0.5) * box.width / VIEW.w, box.y + (at.y + 0.5) * box.height / VIEW.h);
}

// The desktop build, headless, on a save folder of its own: `frames` frames,
// then its screenshot (when `shot` names a file). The folder's save file is
// `saveLine` when given.
function desktopRun(dir, { saveLine, frames = 60, shot } = {}) {
  fs.mkdirSync(dir, { recursive: true });
  if (saveLine !== undefined) fs.writeFileSync(path.join(dir, 'quorvantel.save'), saveLine);
  const args = ['--headless', '--frames', String(frames), '--save-dir', dir];
  if (shot) args.push('--screenshot', shot);
  execFileSync(NATIVE, args, { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
}

module.exports = { ROOT, SITE, NATIVE, VIEW, PHONE, SAVE_FILE, chromiumPath, startServer, launchBrowser, tap, desktopRun };
