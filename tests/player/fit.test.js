// A calendar in a container narrower than its design: scaled down whole on phones, following
// resizes, with taps, hover and the drop-down and viewer still on the right day. Scaled too far
// for the drop-down to be readable, a day's texts open under the grid, and titles become dots.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');

const env = h.useSite('dlk-fit-', (site) => {
  h.makeCalendar(site, 'large', {
    settings: ['size=large', 'bordersolid=t'],
    events: [{ date: '5/20/2027', text: 'Harbour <b>festival</b>' }, { date: '5/21/2027', text: 'Clean-up' }]
  });
  h.makeCalendar(site, 'medium', {
    settings: ['size=medium'], events: [{ date: '5/20/2027', text: 'Harbour <b>festival</b>' }]
  });
  h.makeCalendar(site, 'titles', {
    settings: ['size=large'], events: [{ date: '5/20/2027', text: 'Harbour <b>festival</b>' }, { date: '5/20/2027', text: 'Fair' }]
  });
  const xml = path.join(site, 'titles.xml');
  fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8').replace(/<calendar\b/, '<calendar daytitles="t" eventlist="month"'));
  // The owner's phone-friendly pages: the exported code under a viewport declaration.
  for (const name of ['large', 'medium', 'titles']) {
    const page = fs.readFileSync(path.join(site, name + '.html'), 'utf8');
    fs.writeFileSync(path.join(site, 'phone-' + name + '.html'),
      page.replace('<head>', '<head><meta name="viewport" content="width=device-width, initial-scale=1">'));
  }
  fs.writeFileSync(path.join(site, 'box.html'), '<!DOCTYPE html><html><body style="margin:0">' +
    '<script src="swfobject.js"></script><div id="box" style="width:300px"><div id="c"></div></div>' +
    '<p id="after">after</p><script>new SWFObject("large.swf", "large.xml", "600", "660").write("c");</script>' +
    '</body></html>');
});

const cell = (date) => '.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]';
const rect = (page, sel) => page.$eval(sel, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
  inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;

describe('on phones', () => {
  let browser;
  before(async () => { browser = await h.launchBrowser(); });
  after(async () => { await browser?.close(); });

  for (const width of [320, 375, 414]) {
    it('shows a Large calendar whole at ' + width + ' pixels and a tap lists the texts of a day under it', async () => {
      const context = await h.phone(browser, width);
      try {
        const page = await h.open(context, env.server.url + 'phone-large.html');
        const flow = await page.evaluate(() => ({
          inner: innerWidth, scroll: document.documentElement.scrollWidth, body: document.body.scrollWidth
        }));
        assert.equal(flow.inner, width);
        assert.ok(flow.scroll <= flow.inner && flow.body <= flow.inner, JSON.stringify(flow));
        const cal = await rect(page, '.dlk');
        // Scaled uniformly: the designed 600 x 660 keeps its proportions.
        assert.ok(cal.width < width && cal.width > width - 40, JSON.stringify(cal));
        assert.ok(Math.abs(cal.height / cal.width - 660 / 600) < 0.01, JSON.stringify(cal));
        assert.ok(inside(await rect(page, cell('2027-05-31')), cal));

        await page.tap(cell('2027-05-20'));
        assert.equal(await page.$eval('.dlk-drop', (d) => d.hidden), true);
        assert.equal(await page.$eval('.dlk-view', (v) => v.hidden ? '' : v.querySelector('.dlk-vb').textContent),
          'Harbour festival');
        const view = await rect(page, '.dlk-view'), grid = await rect(page, '.dlk-f');
        assert.ok(view.top >= grid.bottom - 0.5 && view.left >= 0 && view.right <= width, JSON.stringify({ view, grid }));
        // Readable: the texts are not scaled down with the grid.
        assert.ok(await page.$eval('.dlk-view .dlk-vb', (b) => parseFloat(getComputedStyle(b).fontSize) >= 14));
        assert.equal(await page.$eval(cell('2027-05-20'), (c) => c.getAttribute('aria-selected')), 'true');
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
        await page.tap('.dlk-view button');
        assert.equal(await page.$eval('.dlk-view', (v) => v.hidden), true);
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    });
  }

  for (const width of [320, 375, 414]) {
    it('shows a dot per event and the month\'s list under the grid at ' + width + ' pixels', async () => {
      const context = await h.phone(browser, width);
      try {
        const page = await h.open(context, env.server.url + 'phone-titles.html');
        const shown = await page.evaluate(() => ({
          dots: document.querySelector('.dlk').classList.contains('dlk-dots'),
          day: document.querySelectorAll('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-20"] .dlk-t i').length,
          // Beside the dots the name tells every title.
          label: [...document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-20"]').children]
            .filter((e) => e.getAttribute('aria-hidden') !== 'true').map((e) => e.textContent).join('').trim(),
          list: [...document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-ev')].map((e) => e.textContent),
          scroll: document.documentElement.scrollWidth <= innerWidth
        }));
        assert.deepEqual(shown, { dots: true, day: 2, label: 'Thursday, May 20, 2027: Harbour festival; Fair', list: ['Harbour festival', 'Fair'],
          scroll: true });
        const list = await rect(page, '.dlk-list'), grid = await rect(page, '.dlk-f');
        assert.ok(list.top >= grid.bottom && list.right <= width, JSON.stringify({ list, grid }));
        await page.tap(cell('2027-05-20'));
        const view = await rect(page, '.dlk-view'), moved = await rect(page, '.dlk-list');
        assert.ok(view.top >= grid.bottom - 0.5 && view.bottom <= moved.top + 0.5, JSON.stringify({ view, grid, moved }));
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    });
  }

  it('keeps the drop-down and the viewer over the grid where the drop-down stays readable', async () => {
    const context = await h.phone(browser, 414);
    try {
      const page = await h.open(context, env.server.url + 'phone-medium.html');
      const cal = await rect(page, '.dlk');
      await page.tap(cell('2027-05-20'));
      assert.equal(await page.$eval('.dlk-drop', (d) => d.hidden ? '' : d.textContent), 'Harbour festival');
      const drop = await rect(page, '.dlk-drop'), day = await rect(page, cell('2027-05-20'));
      assert.ok(inside(drop, cal), JSON.stringify({ drop, cal }));
      assert.ok(drop.top >= day.bottom - 0.5 || drop.bottom <= day.top + 0.5, JSON.stringify({ drop, day }));
      await page.tap(cell('2027-05-20'));
      assert.equal(await page.$eval('.dlk-view', (v) => v.hidden ? '' : v.querySelector('.dlk-vb').textContent),
        'Harbour festival');
      assert.ok(inside(await rect(page, '.dlk-view'), cal));
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  it('follows a turn of the phone and never grows past the designed size', async () => {
    const context = await h.phone(browser, 375);
    try {
      const page = await h.open(context, env.server.url + 'phone-large.html');
      const narrow = (await rect(page, '.dlk')).width;
      await page.setViewportSize({ width: 740, height: 375 });
      await page.waitForFunction(() => document.querySelector('.dlk').getBoundingClientRect().width === 600);
      assert.equal((await rect(page, '.dlk')).height, 660);
      await page.setViewportSize({ width: 375, height: 740 });
      await page.waitForFunction((w) => Math.abs(document.querySelector('.dlk').getBoundingClientRect().width - w) < 0.5,
        narrow);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
    } finally {
      await context.close();
    }
  });
});

describe('in a narrow box on a desktop page', () => {
  it('scales to the box, moves the page below and keeps hover and keyboard on the right day', async () => {
    const page = await h.open(env.browser, env.server.url + 'box.html');
    const cal = await rect(page, '.dlk');
    assert.equal(cal.width, 300);
    assert.ok(Math.abs(cal.height - 330) < 1, JSON.stringify(cal));
    const after = await rect(page, '#after');
    assert.ok(after.top >= cal.bottom && after.top < cal.bottom + 40, JSON.stringify({ after, cal }));

    // Every day's centre hits that day.
    const hits = await page.$$eval('.dlk-page:not(.dlk-pre) .dlk-d', (cells) => cells.filter((c) => {
      const r = c.getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2).closest('.dlk-page:not(.dlk-pre) .dlk-d') !== c;
    }).length);
    assert.equal(hits, 0);

    const day = await rect(page, cell('2027-05-21'));
    await page.mouse.move(day.left + day.width / 2, day.top + day.height / 2);
    assert.equal(await page.$eval('.dlk-drop', (d) => d.hidden ? '' : d.textContent), 'Clean-up');
    const drop = await rect(page, '.dlk-drop');
    assert.ok(inside(drop, cal), JSON.stringify({ drop, cal }));
    assert.ok(Math.abs((drop.left + drop.right) / 2 - (day.left + day.right) / 2) < 2 || drop.left <= cal.left + 2 ||
      drop.right >= cal.right - 2, JSON.stringify({ drop, day }));
    assert.ok(drop.top >= day.bottom - 0.5 && drop.top < day.bottom + 3, JSON.stringify({ drop, day }));

    await page.focus(cell('2027-05-10'));
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-date')), '2027-05-18');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-date')), '2027-05-19');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    // Scaled to half, the texts open under the grid, where they keep their size.
    assert.ok((await rect(page, '.dlk-view')).top >= cal.bottom - 0.5);
    assert.match(await page.textContent('.dlk-view .dlk-vb'), /Harbour festival/);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-date')), '2027-05-20');

    // Widened past the design, it stops at the designed size.
    await page.$eval('#box', (b) => { b.style.width = '1000px'; });
    await page.waitForFunction(() => document.querySelector('.dlk').getBoundingClientRect().width === 600);
    assert.equal((await rect(page, '.dlk')).height, 660);
    assert.deepEqual(page.errors, []);
  });
});
