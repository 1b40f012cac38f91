// Time from navigation to the first game frame, in milliseconds, measured by
// the page itself (performance.now() at the first presented frame).
//   node bench/web_first_frame.js SITE_DIR RUNS
'use strict';
const { spawn, spawnSync } = require('child_process');
const path = require('path');
const { chromium } = require('playwright-core');

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '..', 'tools', 'web', 'serve.py'), site, '--port', '0', '--quiet'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (c) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(c.toString());
      if (m) resolve({ server, url: m[0] });
    });
  });
}

async function firstFrame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
  return page.evaluate(() => window.qvFirstFrameMs);
}

function summary(name, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  console.log(`${name}: median ${median.toFixed(0)} ms, best ${sorted[0].toFixed(0)}, worst ${sorted[sorted.length - 1].toFixed(0)} (${times.length} runs)`);
}

(async () => {
  const { server, url } = await serve();
  const executable = process.env.QV_CHROMIUM ||
    spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim() || '/usr/bin/chromium';
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const browser = await chromium.launch({ executablePath: executable, args });
  const fresh = [], cached = [];
  try {
    for (let i = 0; i < runs; i++) {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                                  isMobile: true, hasTouch: true });
      const page = await context.newPage();
      fresh.push(await firstFrame(page, url));
      await page.evaluate(() => navigator.serviceWorker.ready);
      cached.push(await firstFrame(page, url));
      await context.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
  summary('first visit, navigation to first frame', fresh);
  summary('second visit (offline copy), navigation to first frame', cached);
})().catch((e) => { console.error(e); process.exit(1); });
