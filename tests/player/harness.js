// Shared fixtures of the player tests: calendars written by datelark-cli, a static web server
// on 127.0.0.1 and a headless Chromium driven by playwright-core.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const { execFileSync } = require('child_process');

let chromium;
try {
  ({ chromium } = require('playwright-core'));
} catch (e) {
  throw new Error('playwright-core is missing: run "npm ci" in tests/player before the player tests (' + e.message + ')');
}

const repo = path.resolve(__dirname, '..', '..');
const appDir = process.env.DATELARK_APP_DIR || path.join(repo, 'build', 'bin');
const cliPath = process.env.DATELARK_CLI || path.join(appDir, 'datelark-cli');
if (!fs.existsSync(cliPath)) {
  throw new Error('datelark-cli not found at ' + cliPath + ': build it and set DATELARK_CLI and DATELARK_APP_DIR');
}
const shipped = path.join(repo, 'data', 'swfobject.js');
if (!fs.readFileSync(path.join(appDir, 'swfobject.js')).equals(fs.readFileSync(shipped))) {
  throw new Error(appDir + '/swfobject.js differs from data/swfobject.js: re-run the cmake configure step');
}

const TODAY = '2027-05-10';

function cli(...args) {
  return execFileSync(cliPath, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// Writes NAME.xml with datelark-cli and exports its file set into root (the folder served).
// events: [{ date, text, repeat, days, holiday }], settings: ['name=value', ...].
function makeCalendar(root, name, { events = [], settings = [], preview = false, files = {} } = {}) {
  const work = tempDir('dlk-src-');
  const xml = path.join(work, name + '.xml');
  cli('new', xml);
  for (const e of events) {
    const args = ['add', xml, '--date', e.date, '--text', e.text];
    if (e.repeat) args.push('--repeat', e.repeat);
    if (e.days) args.push('--days', String(e.days));
    if (e.holiday) args.push('--holiday');
    cli(...args);
  }
  for (const [file, content] of Object.entries(files)) fs.writeFileSync(path.join(work, file), content);
  if (settings.length) cli('set', xml, ...settings);
  fs.mkdirSync(root, { recursive: true });
  cli('export', xml, root, ...(preview ? ['--preview'] : []));
  fs.rmSync(work, { recursive: true, force: true });
  return path.join(root, name + '.html');
}

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.xml': 'text/xml', '.js': 'text/javascript',
  '.swf': 'application/x-shockwave-flash', '.mp3': 'audio/mpeg', '.png': 'image/png', '.jpg': 'image/jpeg'
};

// Serves root on 127.0.0.1 at a free port; requests are logged in server.requests.
function serve(root) {
  return new Promise((resolve) => {
    const requests = [];
    const server = http.createServer((req, res) => {
      const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      requests.push(url);
      const file = path.join(root, path.normalize(url));
      if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        res.writeHead(404, { 'content-type': 'text/plain' });
        res.end('not found');
        return;
      }
      res.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream' });
      fs.createReadStream(file).pipe(res);
    });
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: 'http://127.0.0.1:' + server.address().port + '/',
        requests,
        close: () => new Promise((r) => { server.closeAllConnections(); server.close(r); })
      });
    });
  });
}

// A headless Chromium with a fresh profile; animations are off unless motion is asked for.
async function launch({ motion = false, touch = false } = {}) {
  const profile = tempDir('dlk-profile-');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.DATELARK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    reducedMotion: motion ? 'no-preference' : 'reduce',
    viewport: { width: 900, height: 800 },
    hasTouch: touch,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run']
  });
  await context.addInitScript((today) => { window.DATELARK_TODAY = today; }, TODAY);
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return context;
}

// A headless Chromium for contexts of their own (phone emulation); the caller closes it.
function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.DATELARK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run']
  });
}

// A phone of the given width: mobile layout viewport, touch and a dense screen.
async function phone(browser, width, height = 740) {
  const context = await browser.newContext({
    viewport: { width, height }, isMobile: true, hasTouch: true, deviceScaleFactor: 3, reducedMotion: 'reduce'
  });
  await context.addInitScript((today) => { window.DATELARK_TODAY = today; }, TODAY);
  return context;
}

// Opens a page and waits until every calendar on it is drawn or shows its failure.
async function open(context, url, { count = 1, today } = {}) {
  const page = await context.newPage();
  if (today) await page.addInitScript((t) => { window.DATELARK_TODAY = t; }, today);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  page.errors = errors;
  await page.goto(url);
  await page.waitForFunction((n) => document.querySelectorAll('.dlk[data-state]').length >= n, count);
  return page;
}

// The CSS values of the day cell of an ISO date (the first one when it shows twice).
function cellStyle(page, date, scope = '') {
  return page.$eval(scope + ' .dlk-d[data-date="' + date + '"]', (c) => {
    const s = getComputedStyle(c);
    return { background: s.backgroundImage !== 'none' ? s.backgroundImage : s.backgroundColor,
      border: s.borderTopColor, color: s.color, classes: c.className, label: c.getAttribute('aria-label') };
  });
}

// The set-up every browser test file shares: a site folder filled by build(site), served on
// 127.0.0.1, and one browser; all three are gone after the file's tests. The fields of the
// returned object are set once the file's before() hook has run.
function useSite(prefix, build, launchOptions) {
  const { before, after } = require('node:test');
  const env = {};
  before(async () => {
    env.site = tempDir(prefix);
    await build(env.site);
    env.server = await serve(env.site);
    env.browser = await launch(launchOptions);
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
    if (env.site) fs.rmSync(env.site, { recursive: true, force: true });
  });
  return env;
}

module.exports = { cli, makeCalendar, serve, launch, launchBrowser, phone, open, cellStyle, tempDir, useSite, repo, appDir, TODAY };
