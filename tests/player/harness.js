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
// fileAccess lets a page opened from disk read the files beside it, as the program's preview does.
async function launch({ motion = false, touch = false, fileAccess = false } = {}) {
  const profile = tempDir('dlk-profile-');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.DATELARK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    reducedMotion: motion ? 'no-preference' : 'reduce',
    viewport: { width: 900, height: 800 },
    hasTouch: touch,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', ...(fileAccess ? ['--allow-file-access-from-files'] : [])]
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
  return page.$eval(scope + ' .dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]', (c) => {
    const s = getComputedStyle(c);
    return { background: s.backgroundImage !== 'none' ? s.backgroundImage : s.backgroundColor,
      border: s.borderTopColor, color: s.color, classes: c.className, label: c.getAttribute('aria-label') };
  });
}

// The set-up every browser test file shares: a site folder filled by build(site), served on
// 127.0.0.1, and a browser made by start(), kept as env[key]; all three are gone after the
// file's tests. The fields of the returned object are set once the file's before() hook has run.
function siteWith(prefix, build, key, start) {
  const { before, after } = require('node:test');
  const env = {};
  before(async () => {
    env.site = tempDir(prefix);
    await build(env.site);
    env.server = await serve(env.site);
    env[key] = await start();
  });
  after(async () => {
    await env[key]?.close();
    await env.server?.close();
    if (env.site) fs.rmSync(env.site, { recursive: true, force: true });
  });
  return env;
}

// A site and one headless Chromium (env.browser).
function useSite(prefix, build, launchOptions) {
  return siteWith(prefix, build, 'browser', () => launch(launchOptions));
}

// Playwright and Puppeteer pages answer the same few calls.
async function openPage(owner, url) {
  const page = await owner.newPage();
  await page.goto(url);
  return {
    eval: (fn, arg) => page.evaluate(fn, arg),
    click: (sel) => page.click(sel),
    press: (key) => page.keyboard.press(key),
    close: () => page.close()
  };
}

// One small interface over the three engines, so one case list runs in each:
// open(url) gives a page with eval(fn, arg), click(selector), press(key), waitFor(fn, arg)
// and close(). Chromium through playwright-core, Firefox ESR through puppeteer-core over
// WebDriver BiDi, WebKitGTK through WebKitWebDriver (under Xvfb) and selenium-webdriver.
const ENGINES = {
  async chromium() {
    const browser = await launchBrowser();
    const context = await browser.newContext({ viewport: { width: 900, height: 800 }, reducedMotion: 'reduce' });
    return {
      open: (url) => openPage(context, url),
      close: () => browser.close()
    };
  },

  async firefox() {
    const puppeteer = require('puppeteer-core');
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: process.env.DATELARK_FIREFOX || '/usr/bin/firefox-esr',
      protocol: 'webDriverBiDi', headless: true, defaultViewport: { width: 900, height: 800 }
    });
    return {
      open: (url) => openPage(browser, url),
      close: () => browser.close()
    };
  },

  async webkit() {
    const { spawn } = require('child_process');
    const { Builder, By, Key } = require('selenium-webdriver');
    const port = await freePort();
    // The driver starts MiniBrowser itself, so it runs under its own X server.
    const driverProcess = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', 'WebKitWebDriver', '--host=127.0.0.1',
      '--port=' + port], { detached: true, stdio: 'ignore' });
    const stop = () => { try { process.kill(-driverProcess.pid, 'SIGTERM'); } catch (e) { /* gone already */ } };
    let driver;
    try {
      await waitForPort(port);
      driver = await new Builder().usingServer('http://127.0.0.1:' + port).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: process.env.DATELARK_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          args: ['--automation']
        }
      }).build();
    } catch (e) {
      stop();
      throw e;
    }
    const KEYS = { ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
      Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, Enter: Key.ENTER, Escape: Key.ESCAPE };
    return {
      async open(url) {
        await driver.get(url);
        return {
          eval: (fn, arg) => driver.executeScript('return (' + fn + ')(arguments[0]);', arg),
          click: async (sel) => (await driver.findElement(By.css(sel))).click(),
          press: (key) => driver.actions().sendKeys(KEYS[key] || key).perform(),
          close: async () => {}
        };
      },
      async close() {
        try { await driver.quit(); } finally { stop(); }
      }
    };
  }
};

function freePort() {
  return new Promise((resolve) => {
    const s = require('net').createServer().listen(0, '127.0.0.1', () => {
      const port = s.address().port;
      s.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, ms = 30000) {
  const end = Date.now() + ms;
  for (;;) {
    const ok = await new Promise((resolve) => {
      const c = require('net').connect(port, '127.0.0.1', () => { c.end(); resolve(true); });
      c.on('error', () => resolve(false));
    });
    if (ok) return;
    if (Date.now() > end) throw new Error('WebKitWebDriver did not listen on port ' + port);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Starts the named engine; its pages also get waitFor(fn, arg), which polls until fn is truthy.
async function startEngine(name) {
  const engine = await ENGINES[name]();
  const open = engine.open;
  engine.open = async (url) => {
    const page = await open(url);
    page.waitFor = async (fn, arg, ms = 10000) => {
      const end = Date.now() + ms;
      for (;;) {
        const v = await page.eval(fn, arg);
        if (v) return v;
        if (Date.now() > end) throw new Error('timed out waiting for ' + fn);
        await new Promise((r) => setTimeout(r, 50));
      }
    };
    await page.waitFor(() => document.querySelector('.dlk[data-state]') !== null);
    return page;
  };
  return engine;
}

// Every engine page gets today's date, no month slide (a click must not land on a moving
// grid) and a record of uncaught errors from the page itself.
const PRELUDE = '<script>window.DATELARK_TODAY = "' + TODAY + '"; window.DATELARK_ANIMATE = false; window.pageErrors = [];' +
  'addEventListener("error", function (e) { pageErrors.push(String(e.message)); });</script>';

function withPrelude(file) {
  fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace('<head>', '<head>' + PRELUDE));
}

// A site and the engine named by DATELARK_ENGINE (env.engine, its name env.name).
function useEngineSite(prefix, build) {
  const name = process.env.DATELARK_ENGINE || 'chromium';
  return Object.assign(siteWith(prefix, build, 'engine', () => startEngine(name)), { name });
}

module.exports = { startEngine, useEngineSite, withPrelude, PRELUDE, cli, cliPath, makeCalendar, serve, launch, launchBrowser, phone, open, cellStyle, tempDir, useSite, repo, appDir, TODAY };
