// The cases that matter, run in the engine named by DATELARK_ENGINE (chromium, firefox or
// webkit): both page forms, every event kind on its day, navigation, keyboard, the hostile
// texts, a broken file and a calendar scaled into a narrow box.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');
const { HOSTILE, checkShown } = require('./hostile');

const EVENTS = [
  { date: '5/3/2027', text: 'Alpha' },
  { date: '5/3/2027', text: 'Beta' },
  { date: '5/12/2027', text: 'Trip', days: 3 },
  { date: '5/19/2027', text: 'Choir', repeat: 'week' },
  { date: '1/31/2027', text: 'Payday', repeat: 'month' },
  { date: '5/6/2026', text: 'Anniversary', repeat: 'year' },
  { date: '5/20/2027', text: 'Standup', repeat: 'day' },
  { date: '5/25/2027', text: 'Memorial', holiday: true },
  { date: '6/22/2027', text: 'Solstice' }
];

const env = h.useEngineSite('dlk-engine-', (site) => {
  const withPrelude = h.withPrelude;
  withPrelude(h.makeCalendar(site, 'events', { events: EVENTS, settings: ['size=medium'] }));
  withPrelude(h.makeCalendar(site, 'hostile', { events: HOSTILE.map((text, i) => ({ date: '5/' + (i + 1) + '/2027', text })) }));
  // The object form as an owner's page carries it, with the player script after the movie.
  const objectPage = h.makeCalendar(path.join(site, 'object'), 'cal', {
    events: [{ date: '5/4/2027', text: 'Meeting' }], settings: ['useclickactivatescript=f', 'size=large']
  });
  withPrelude(objectPage);
  fs.writeFileSync(objectPage, fs.readFileSync(objectPage, 'utf8')
    .replace('</body>', '<script src="../swfobject.js"></script></body>'));
  const page = fs.readFileSync(path.join(site, 'events.html'), 'utf8');
  fs.writeFileSync(path.join(site, 'broken.xml'), '<?xml version="1.0"?><events><day date="5/1/2027">x</da');
  fs.writeFileSync(path.join(site, 'broken.html'), page.replace('"events.xml"', '"broken.xml"'));
  fs.writeFileSync(path.join(site, 'box.html'), '<!DOCTYPE html><html><head>' + h.PRELUDE + '</head><body style="margin:0">' +
    '<script src="swfobject.js"></script><div style="width:200px"><div id="c"></div></div>' +
    '<script>new SWFObject("events.swf", "events.xml", "400", "440").write("c");</script></body></html>');
});

const cell = (date) => '.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]';
const heading = (page) => page.eval(() => document.querySelector('.dlk-my').textContent);
const focused = (page) => page.eval(() => document.activeElement.getAttribute('data-date'));
const viewer = (page) => page.eval(() => {
  const v = document.querySelector('.dlk-view');
  return v.hidden ? null : v.querySelector('.dlk-vb').textContent;
});

describe(env.name, () => {
  it('draws the script form with every event kind on its day', async () => {
    const page = await env.engine.open(env.server.url + 'events.html');
    const drawn = await page.eval(() => {
      const root = document.querySelector('.dlk[data-state=ready]');
      const r = root.getBoundingClientRect();
      const labels = {};
      for (const c of root.querySelectorAll('.dlk-page:not(.dlk-pre) .dlk-d')) {
        labels[c.getAttribute('data-date')] = c.getAttribute('aria-label').replace(/^[^:]*:? ?/, '') + '|' +
          c.className.replace('dlk-d', '').trim();
      }
      return { size: [r.width, r.height], host: root.parentElement.id, heading: root.querySelector('.dlk-my').textContent,
        cells: root.querySelectorAll('.dlk-page:not(.dlk-pre) .dlk-d').length, labels, errors: window.pageErrors };
    });
    assert.deepEqual(drawn.size, [400, 440]);
    assert.match(drawn.host, /^QM\d+$/);
    assert.equal(drawn.heading, 'May 2027');
    assert.equal(drawn.cells, 42);
    const want = {
      '2027-04-25': '|dlk-dis', '2027-05-03': 'Alpha; Beta|dlk-event', '2027-05-04': '|',
      '2027-05-06': 'Anniversary|dlk-event', '2027-05-09': '|dlk-weekend', '2027-05-10': '|dlk-special',
      '2027-05-12': 'Trip|dlk-event', '2027-05-14': 'Trip|dlk-event', '2027-05-15': '|dlk-weekend',
      '2027-05-19': 'Choir|dlk-event', '2027-05-20': 'Standup|dlk-event', '2027-05-21': 'Standup|dlk-event',
      '2027-05-25': 'Standup; Memorial|dlk-hday', '2027-05-26': 'Choir; Standup|dlk-event',
      '2027-05-31': 'Payday; Standup|dlk-event'
    };
    for (const [date, label] of Object.entries(want)) assert.equal(drawn.labels[date], label, date);
    assert.deepEqual(drawn.errors, []);
  });

  it('replaces the object form by the calendar', async () => {
    const page = await env.engine.open(env.server.url + 'object/cal.html');
    const drawn = await page.eval(() => {
      const root = document.querySelector('.dlk[data-state=ready]');
      const r = root.getBoundingClientRect();
      return { size: [r.width, r.height], movies: document.querySelectorAll('object, embed').length,
        label: root.querySelector('[data-date="2027-05-04"]').getAttribute('aria-label'), errors: window.pageErrors };
    });
    assert.deepEqual(drawn, { size: [600, 660], movies: 0, label: 'Tuesday, May 4, 2027: Meeting', errors: [] });
  });

  it('changes month with the buttons and opens the texts of a clicked day', async () => {
    const page = await env.engine.open(env.server.url + 'events.html');
    await page.click('.dlk-next');
    assert.equal(await heading(page), 'June 2027');
    await page.click(cell('2027-06-22'));
    assert.equal(await viewer(page), 'StandupSolstice');
    await page.click('.dlk-view button');
    assert.equal(await viewer(page), null);
    await page.click('.dlk-prev');
    await page.click('.dlk-prev');
    assert.equal(await heading(page), 'April 2027');
    // A day of the next month shown greyed opens that month.
    await page.click(cell('2027-05-03'));
    assert.equal(await heading(page), 'May 2027');
    assert.equal(await viewer(page), 'AlphaBeta');
  });

  it('moves by keyboard and opens and closes the viewer', async () => {
    const page = await env.engine.open(env.server.url + 'events.html');
    await page.eval((sel) => document.querySelector(sel).focus(), cell('2027-05-10'));
    await page.press('ArrowDown');
    await page.press('ArrowRight');
    assert.equal(await focused(page), '2027-05-18');
    await page.press('Home');
    assert.equal(await focused(page), '2027-05-16');
    await page.press('End');
    assert.equal(await focused(page), '2027-05-22');
    await page.press('ArrowLeft');
    await page.press('ArrowLeft');
    await page.press('Enter');
    assert.equal(await viewer(page), 'Standup');
    await page.press('Escape');
    assert.equal(await viewer(page), null);
    assert.equal(await focused(page), '2027-05-20');
    await page.press('PageDown');
    assert.equal(await heading(page), 'June 2027');
    assert.equal(await focused(page), '2027-06-20');
    await page.press('ArrowUp');
    await page.press('ArrowUp');
    await page.press('ArrowUp');
    assert.equal(await heading(page), 'May 2027');
    assert.equal(await focused(page), '2027-05-30');
  });

  it('shows only the safe subset of hostile texts and never runs their script', async () => {
    const page = await env.engine.open(env.server.url + 'hostile.html');
    const shown = [];
    for (let i = 0; i < HOSTILE.length; i++) {
      await page.click(cell('2027-05-' + String(i + 1).padStart(2, '0')));
      shown.push(await page.waitFor(() => {
        const v = document.querySelector('.dlk-view');
        if (v.hidden) return null;
        const elements = [...v.querySelectorAll('.dlk-vb *')].map((e) => ({
          tag: e.tagName, attrs: [...e.attributes].map((a) => [a.name, a.value])
        }));
        return { html: v.querySelector('.dlk-vb .dlk-ev').innerHTML, elements };
      }));
      await page.press('Escape');
    }
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await page.eval(() => window.pwned === undefined), true);
    checkShown(shown, env.server.url);
    assert.deepEqual(await page.eval(() => window.pageErrors), []);
  });

  it('shows a message for a broken calendar file', async () => {
    const page = await env.engine.open(env.server.url + 'broken.html');
    const shown = await page.eval(() => {
      const e = document.querySelector('.dlk[data-state]');
      return [e.getAttribute('data-state'), e.textContent, e.getAttribute('role'), window.pageErrors];
    });
    assert.deepEqual(shown, ['error', 'The calendar file could not be read: broken.xml', 'alert', []]);
  });

  it('scales into a narrow box and a click still lands on its day', async () => {
    const page = await env.engine.open(env.server.url + 'box.html');
    const size = await page.eval(() => {
      const r = document.querySelector('.dlk').getBoundingClientRect();
      return [r.width, Math.round(r.height)];
    });
    assert.deepEqual(size, [200, 220]);
    await page.click(cell('2027-05-12'));
    assert.equal(await viewer(page), 'Trip');
    const inside = await page.eval(() => {
      const a = document.querySelector('.dlk').getBoundingClientRect();
      const b = document.querySelector('.dlk-view').getBoundingClientRect();
      return b.left >= a.left - 0.5 && b.right <= a.right + 0.5 && b.top >= a.top - 0.5 && b.bottom <= a.bottom + 0.5;
    });
    assert.equal(inside, true);
  });
});
