// A calendar file can never run script on the visitor's page, and a file that cannot be
// loaded or read shows a short message instead of throwing.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const h = require('./harness');


const { HOSTILE, checkShown } = require('./hostile');

const env = h.useSite('dlk-safety-', (site) => {
  h.makeCalendar(site, 'hostile', { events: HOSTILE.map((text, i) => ({ date: '5/' + (i + 1) + '/2027', text })) });
  h.makeCalendar(site, 'fine', {});
  // Control characters as older versions wrote them: not XML 1.0, refused by the browser's parser.
  const control = path.join(site, 'control.xml');
  h.makeCalendar(site, 'control', {
    events: [{ date: '5/3/2027', text: 'Line break' }, { date: '5/4/2027', text: 'Plain' }],
    settings: ['calendarlabel=Club']
  });
  fs.writeFileSync(control, fs.readFileSync(control, 'utf8')
    .replace('>Line break<', '>Line\u000bbreak&#x1;&#11;\u0000 and\u001f end\ufffe<')
    .replace('calendarlabel="Club"', 'calendarlabel="Cl\u0001ub"'));
  fs.writeFileSync(path.join(site, 'broken.xml'), '<?xml version="1.0"?><events><day date="5/1/2027">x</da');
  fs.writeFileSync(path.join(site, 'foreign.xml'), '<?xml version="1.0"?><rss><channel/></rss>');
  const page = fs.readFileSync(path.join(site, 'fine.html'), 'utf8');
  for (const name of ['broken', 'foreign', 'missing']) {
    fs.writeFileSync(path.join(site, name + '.html'), page.replace('"fine.xml"', '"' + name + '.xml"'));
  }
});

describe('hostile event texts', () => {
  it('render only the safe subset and never run script', async () => {
    const page = await h.open(env.browser, env.server.url + 'hostile.html');
    const shown = [];
    for (let i = 0; i < HOSTILE.length; i++) {
      const date = '2027-05-' + String(i + 1).padStart(2, '0');
      await page.hover('.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]');
      await page.click('.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]');
      await page.waitForSelector('.dlk-view:not([hidden])');
      shown.push(await page.$eval('.dlk-vb', (vb) => {
        const bad = [];
        for (const e of vb.querySelectorAll('*')) {
          bad.push({ tag: e.tagName, attrs: [...e.attributes].map((a) => [a.name, a.value]) });
        }
        return { html: vb.querySelector('.dlk-ev').innerHTML, elements: bad };
      }));
      await page.keyboard.press('Escape');
    }
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.pwned), undefined);
    checkShown(shown, env.server.url);
    assert.deepEqual(page.errors, []);
    assert.equal(await page.$$eval('.dlk', (l) => l.length), 1);
  });
});

describe('control characters', () => {
  it('draws a calendar file that holds characters XML cannot hold, without them', async () => {
    const page = await h.open(env.browser, env.server.url + 'control.html');
    assert.equal(await page.$eval('.dlk', (e) => e.getAttribute('data-state')), 'ready');
    assert.equal(await page.textContent('.dlk-title'), 'Club');
    const label = (date) => page.$eval('.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]', (c) => c.getAttribute('aria-label'));
    assert.equal(await label('2027-05-03'), 'Monday, May 3, 2027: Linebreak and end');
    assert.equal(await label('2027-05-04'), 'Tuesday, May 4, 2027: Plain');
    assert.deepEqual(page.errors, []);
  });
});

describe('failures', () => {
  const rows = [
    ['a broken XML file', 'broken.html', 'The calendar file could not be read: broken.xml'],
    ['an XML file of another kind', 'foreign.html', 'The calendar file could not be read: foreign.xml'],
    ['a missing XML file', 'missing.html', 'The calendar file could not be loaded: missing.xml']
  ];
  for (const [name, file, message] of rows) {
    it('shows a message for ' + name, async () => {
      const page = await h.open(env.browser, env.server.url + file);
      const shown = await page.$eval('.dlk[data-state=error]', (e) => {
        const r = e.getBoundingClientRect();
        return [e.textContent, e.getAttribute('role'), r.width, r.height];
      });
      assert.deepEqual(shown, [message, 'alert', 200, 220]);
      assert.deepEqual(page.errors, []);
    });
  }

  it('says that a page opened from disk must be served by a web server', async () => {
    const page = await h.open(env.browser, pathToFileURL(path.join(env.site, 'fine.html')).href);
    assert.match(await page.textContent('.dlk[data-state=error]'), /must be served by a web server/);
    assert.deepEqual(page.errors, []);
  });
});
