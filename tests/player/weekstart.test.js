// Weeks that start on Monday or Saturday, in the engine named by DATELARK_ENGINE (chromium,
// firefox or webkit): the first cell, the day-name row rotated from the file's Sunday-first
// names, the weekend and a weekly repeat in their weekday's column, and Home/End.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');

// Today is Monday 10 May 2027; 1 May 2027 is a Saturday. Choir repeats on Wednesdays.
const EVENTS = [
  { date: '5/19/2027', text: 'Choir', repeat: 'week' },
  { date: '5/4/2027', text: 'Meeting' }
];
const CASES = [
  {
    name: 'monday', settings: ['weekstart=monday', 'days=So,Mo,Di,Mi,Do,Fr,Sa'], first: '2027-04-26',
    names: ['Mo', 'Di', 'Mi', 'Do', 'Fr', 'Sa', 'So'], choir: 2, weekend: [5, 6],
    keys: { from: '2027-05-12', Home: '2027-05-10', End: '2027-05-16' }
  },
  {
    name: 'saturday', settings: ['weekstart=saturday', 'size=medium'], first: '2027-05-01',
    names: ['Saturday', 'Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday'], choir: 4, weekend: [0, 1],
    keys: { from: '2027-05-12', Home: '2027-05-08', End: '2027-05-14' }
  },
  {
    // A value the player does not know, written by hand, starts on Sunday as older files do.
    name: 'unknown', settings: ['size=medium'], edit: (xml) => xml.replace('<calendar', '<calendar weekstart="friday"'),
    first: '2027-04-25', names: ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'],
    choir: 3, weekend: [0, 6], keys: { from: '2027-05-12', Home: '2027-05-09', End: '2027-05-15' }
  }
];

const env = h.useEngineSite('dlk-week-', (site) => {
  for (const c of CASES) {
    h.withPrelude(h.makeCalendar(site, c.name, { events: EVENTS, settings: c.settings }));
    if (c.edit) {
      const xml = path.join(site, c.name + '.xml');
      const text = fs.readFileSync(xml, 'utf8');
      fs.writeFileSync(xml, c.edit(text));
      assert.notEqual(fs.readFileSync(xml, 'utf8'), text);
    }
  }
});

describe(env.name, () => {
  for (const c of CASES) {
    it('lays out a week starting on ' + c.name, async () => {
      const page = await env.engine.open(env.server.url + c.name + '.html');
      const drawn = await page.eval(() => {
        const root = document.querySelector('.dlk[data-state=ready]');
        const names = [...root.querySelectorAll('.dlk-names [role=columnheader]')]
          .map((n) => n.getAttribute('aria-label') || n.textContent);
        const rows = [...root.querySelectorAll('.dlk-page:not(.dlk-pre) > .dlk-w')].map((row) => [...row.children].map((cell) => ({
          date: cell.getAttribute('data-date'), cls: cell.className, label: cell.getAttribute('aria-label')
        })));
        return { heading: root.querySelector('.dlk-my').textContent, names, rows };
      });
      assert.equal(drawn.heading, 'May 2027');
      assert.deepEqual(drawn.names, c.names);
      assert.equal(drawn.rows.length, 6);
      assert.equal(drawn.rows[0][0].date, c.first);
      const choir = [], weekend = new Set();
      drawn.rows.forEach((row) => row.forEach((cell, col) => {
        // Each column holds the weekday its header names (the day's label begins with it).
        assert.equal(cell.label.split(',')[0], drawn.names[col], cell.date);
        if (/Choir/.test(cell.label)) choir.push([cell.date, col]);
        if (/dlk-weekend/.test(cell.cls)) weekend.add(col);
      }));
      // The weekly repeat falls on its own weekday, from its start on.
      assert.deepEqual(choir, [['2027-05-19', c.choir], ['2027-05-26', c.choir]]);
      assert.deepEqual([...weekend].sort(), c.weekend);
      // Home and End go to the first and last day of the week as laid out.
      await page.eval((sel) => document.querySelector(sel).focus(), '.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + c.keys.from + '"]');
      const focused = () => page.eval(() => document.activeElement.getAttribute('data-date'));
      await page.press('Home');
      assert.equal(await focused(), c.keys.Home);
      await page.press('End');
      assert.equal(await focused(), c.keys.End);
    });
  }
});
