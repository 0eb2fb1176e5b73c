// A page opened from disk, as the program's preview opens it: the background picture and the
// click sound beside the calendar file are used, files anywhere else never.
'use strict';
const { it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const h = require('./harness');

// A 1x1 PNG, so that the picture really loads.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', 'base64');

// Each row: the name, bkimage and mouseoversound as the calendar file gives them, and whether
// the player uses them. The site holds bg.png and click.mp3 in the page's folder, its parent
// folder and a sub-folder.
const ROWS = [
  ['beside the page', 'bg.png', 'click.mp3', true],
  ['in the parent folder', '../bg.png', '../click.mp3', false],
  ['in the parent folder, dots escaped', '%2e%2e/bg.png', '%2E%2E/click.mp3', false],
  ['in a sub-folder', 'sub/bg.png', 'sub%2Fclick.mp3', false],
  ['given as an absolute file address elsewhere', 'PARENT/bg.png', 'PARENT/click.mp3', false],
  ['with a query', 'bg.png?x=1', 'click.mp3#t=1', false]
];

const env = h.useSite('dlk-disk-', (site) => {
  fs.writeFileSync(path.join(site, 'bg.png'), PNG);
  fs.writeFileSync(path.join(site, 'click.mp3'), 'ID3');
  ROWS.forEach(([, image, sound], i) => {
    const folder = path.join(site, 'case' + i);
    h.makeCalendar(folder, 'cal', {
      files: { 'bg.png': PNG, 'click.mp3': 'ID3' },
      settings: ['bkimage=bg.png', 'mouseoversound=click.mp3']
    });
    // The command line takes the PNG as the background as a JPEG copy; the rows name the PNG itself.
    fs.writeFileSync(path.join(folder, 'bg.png'), PNG);
    fs.mkdirSync(path.join(folder, 'sub'));
    fs.writeFileSync(path.join(folder, 'sub', 'bg.png'), PNG);
    fs.writeFileSync(path.join(folder, 'sub', 'click.mp3'), 'ID3');
    const parent = pathToFileURL(site).href;
    const xml = path.join(folder, 'cal.xml');
    fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8')
      .replace(/bkimage="bg\.(png|jpg)"/, 'bkimage="' + image.replace('PARENT', parent) + '"')
      .replace('mouseoversound="click.mp3"', 'mouseoversound="' + sound.replace('PARENT', parent) + '"'));
  });
}, { fileAccess: true });

ROWS.forEach(([name, , , used], i) => {
  it((used ? 'uses' : 'refuses') + ' the picture and the sound ' + name, async () => {
    const page = await env.browser.newPage();
    await page.addInitScript(() => {
      window.played = [];
      HTMLMediaElement.prototype.play = function () { window.played.push(this.src); return Promise.resolve(); };
    });
    const errors = [];
    page.on('pageerror', (e) => errors.push(e));
    const folder = pathToFileURL(path.join(env.site, 'case' + i)).href + '/';
    await page.goto(folder + 'cal.html');
    await page.waitForSelector('.dlk[data-state=ready]');
    const image = await page.$eval('.dlk', (e) => getComputedStyle(e).backgroundImage);
    await page.click('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-05"]');
    const played = await page.evaluate(() => window.played);
    if (used) {
      assert.equal(image, 'url("' + folder + 'bg.png")');
      assert.deepEqual(played, [folder + 'click.mp3']);
      const size = await page.evaluate((src) => new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve(img.naturalWidth);
        img.onerror = () => resolve(0);
        img.src = src;
      }), folder + 'bg.png');
      assert.equal(size, 1);
    } else {
      assert.equal(image, 'none');
      assert.deepEqual(played, []);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
});
