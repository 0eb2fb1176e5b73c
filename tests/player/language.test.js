// The player's own texts in the calendar's language (its "language" attribute), in Chromium:
// the accessible names, the list and agenda texts, "+N more" with its plural forms, the viewer's
// links, and the lang the calendar carries; a tag with a region speaks its language, a language
// the player does not know speaks English.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');

// [tag, region name, previous, next, close, add to my calendar, list name, no events this month,
//  no upcoming events, more events, the "+N more" of a count]
const LANGUAGES = [
  ['en', 'Event calendar', 'Previous month', 'Next month', 'Close', 'Add to my calendar', 'Events',
    'No events this month', 'No upcoming events', 'More events', (n) => '+' + n + ' more'],
  ['de', 'Veranstaltungskalender', 'Vorheriger Monat', 'Nächster Monat', 'Schließen', 'In meinen Kalender eintragen',
    'Termine', 'Keine Termine in diesem Monat', 'Keine anstehenden Termine', 'Weitere Termine', (n) => '+' + n + ' weitere'],
  ['fr', 'Calendrier des événements', 'Mois précédent', 'Mois suivant', 'Fermer', 'Ajouter à mon agenda', 'Événements',
    'Aucun événement ce mois-ci', 'Aucun événement à venir', 'Plus d\'événements',
    (n) => '+' + n + (n < 2 ? ' autre' : ' autres')],
  ['es', 'Calendario de eventos', 'Mes anterior', 'Mes siguiente', 'Cerrar', 'Añadir a mi calendario', 'Eventos',
    'No hay eventos este mes', 'No hay próximos eventos', 'Más eventos', (n) => '+' + n + ' más'],
  ['it', 'Calendario degli eventi', 'Mese precedente', 'Mese successivo', 'Chiudi', 'Aggiungi al mio calendario', 'Eventi',
    'Nessun evento questo mese', 'Nessun evento in programma', 'Altri eventi', (n) => '+' + n + (n === 1 ? ' altro' : ' altri')],
  ['nl', 'Evenementenkalender', 'Vorige maand', 'Volgende maand', 'Sluiten', 'Toevoegen aan mijn agenda', 'Evenementen',
    'Geen evenementen deze maand', 'Geen komende evenementen', 'Meer evenementen', (n) => '+' + n + ' meer'],
  ['pt-BR', 'Calendário de eventos', 'Mês anterior', 'Próximo mês', 'Fechar', 'Adicionar à minha agenda', 'Eventos',
    'Nenhum evento neste mês', 'Nenhum evento próximo', 'Mais eventos', (n) => '+' + n + ' mais'],
  ['pl', 'Kalendarz wydarzeń', 'Poprzedni miesiąc', 'Następny miesiąc', 'Zamknij', 'Dodaj do mojego kalendarza',
    'Wydarzenia', 'Brak wydarzeń w tym miesiącu', 'Brak nadchodzących wydarzeń', 'Więcej wydarzeń',
    (n) => '+' + n + (n === 1 || (n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14)) ? ' inne' : ' innych')],
  ['ja', 'イベントカレンダー', '前の月', '次の月', '閉じる', 'マイカレンダーに追加', 'イベント',
    'この月のイベントはありません', '今後のイベントはありません', 'さらに表示', (n) => '他' + n + '件']
];

// Today is 10 May 2027. The days of May hold 3, 4, ... 30 events, which gives "+N more" counts
// of every plural form whatever number of lines a cell holds.
const DAYS = 28;

function withAttributes(site, from, name, attributes) {
  const xml = fs.readFileSync(path.join(site, from + '.xml'), 'utf8');
  fs.writeFileSync(path.join(site, name + '.xml'), xml.replace(/<calendar\b/, '<calendar ' + attributes));
  const html = fs.readFileSync(path.join(site, from + '.html'), 'utf8');
  fs.writeFileSync(path.join(site, name + '.html'), html.split(from + '.').join(name + '.'));
}

const env = h.useSite('dlk-language-', (site) => {
  h.makeCalendar(site, 'grid', { events: [{ date: '5/1/2027', text: 'Event 1' }], settings: ['size=large', 'calendarlabel='] });
  // A day's events are one element whose texts are split by two breaks, as the program writes them.
  const xml = path.join(site, 'grid.xml');
  const days = [];
  for (let d = 1; d <= DAYS; d++) {
    const texts = Array.from({ length: d + 2 }, (_, i) => 'Event ' + (i + 1));
    days.push('<day date="5/' + d + '/2027" state="event" catagory="">' + texts.join('&lt;bR&gt;&lt;bR&gt;') + '</day>');
  }
  fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8').replace(/<day date="5\/1\/2027"[^\n]*<\/day>/, days.join('\n')));
  h.makeCalendar(site, 'empty', { settings: ['size=large', 'calendarlabel='] });
  // Two with their own names, as the program's language choice writes them.
  const names = {
    de: ['Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember',
      'Sonntag,Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag'],
    ja: ['1月,2月,3月,4月,5月,6月,7月,8月,9月,10月,11月,12月', '日曜日,月曜日,火曜日,水曜日,木曜日,金曜日,土曜日']
  };
  h.makeCalendar(site, 'small', { settings: ['size=small'] });
  for (const [tag] of LANGUAGES) {
    withAttributes(site, 'grid', 'grid-' + tag, 'language="' + tag + '" daytitles="t" eventlist="month"');
    withAttributes(site, 'small', 'small-' + tag, 'language="' + tag + '"');
    if (names[tag]) {
      const xml = path.join(site, 'small-' + tag + '.xml');
      fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8').replace(/ months="[^"]*"/, ' months="' + names[tag][0] + '"')
        .replace(/ days="[^"]*"/, ' days="' + names[tag][1] + '"'));
    }
    withAttributes(site, 'empty', 'agenda-' + tag, 'language="' + tag + '" eventlist="upcoming"');
  }
  withAttributes(site, 'grid', 'grid-de-AT', 'language="de-AT" daytitles="t" eventlist="month"');
  withAttributes(site, 'grid', 'grid-pt', 'language="pt" daytitles="t" eventlist="month"');
  withAttributes(site, 'grid', 'grid-sv', 'language="sv" daytitles="t" eventlist="month"');
});

// What the grid calendar says: names, the list's texts, each "+N more" with its N, and the
// viewer's texts once a day is open.
async function texts(page) {
  const shown = await page.evaluate((days) => {
    const root = document.querySelector('.dlk');
    const more = [];
    for (let d = 1; d <= days; d++) {
      const rows = document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-' + String(d).padStart(2, '0') + '"] .dlk-t').textContent.split('\n');
      const last = rows[rows.length - 1];
      if (!last.startsWith('Event ')) more.push([d + 2 - (rows.length - 1), last]);
    }
    return {
      lang: root.getAttribute('lang'), region: root.getAttribute('aria-label'),
      prev: root.querySelector('.dlk-prev').getAttribute('aria-label'),
      next: root.querySelector('.dlk-next').getAttribute('aria-label'),
      list: root.querySelector('.dlk-days').getAttribute('aria-label'), more
    };
  }, DAYS);
  await page.click('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-04"]');
  await page.waitForSelector('.dlk-view:not([hidden])');
  shown.close = await page.$eval('.dlk-vh button', (b) => b.getAttribute('aria-label'));
  shown.add = await page.$eval('.dlk-vl .dlk-add', (a) => a.firstChild.textContent);
  await page.click('.dlk-vh button');
  await page.click('.dlk-next');
  await page.waitForFunction(() => document.querySelector('.dlk-empty').textContent !== '');
  shown.empty = await page.$eval('.dlk-empty', (p) => p.textContent);
  return shown;
}

describe('the calendar\'s language', () => {
  for (const [tag, region, prev, next, close, add, list, emptyMonth, noUpcoming, moreEvents, more] of LANGUAGES) {
    it('speaks ' + tag + ' in the grid, the month\'s list, the viewer and the agenda', async () => {
      const page = await h.open(env.browser, env.server.url + 'grid-' + tag + '.html', { today: h.TODAY });
      const shown = await texts(page);
      assert.deepEqual(shown, {
        lang: tag, region, prev, next, list, close, add, empty: emptyMonth,
        more: shown.more.map(([n]) => [n, more(n)])
      });
      // Counts of 2 to 4 and 5 on, and 22 to 24: every form of every language.
      const counts = shown.more.map(([n]) => n);
      assert.ok([2, 5, 22].every((n) => counts.includes(n)), 'counts: ' + counts);
      const agenda = await h.open(env.browser, env.server.url + 'agenda-' + tag + '.html', { today: h.TODAY });
      assert.equal(await agenda.$eval('.dlk-empty', (p) => p.textContent), noUpcoming);
      assert.equal(await agenda.$eval('.dlk-batch', (b) => b.textContent), moreEvents);
      assert.deepEqual([...page.errors, ...agenda.errors], []);
      await page.close();
      await agenda.close();
    });
  }

  it('shows the month with the year as the language writes it, and day names shortened as it shortens them', async () => {
    const shown = {};
    for (const tag of ['de', 'ja', 'fr']) {
      const page = await h.open(env.browser, env.server.url + 'small-' + tag + '.html', { today: h.TODAY });
      shown[tag] = await page.$eval('.dlk', (r) => r.querySelector('.dlk-my').textContent + ' ' +
        [...r.querySelectorAll('.dlk-names div')].map((d) => d.textContent).join(' '));
      await page.close();
    }
    assert.deepEqual(shown, { de: 'Mai 2027 So Mo Di Mi Do Fr Sa', ja: '2027年5月 日 月 火 水 木 金 土', fr: 'May 2027 Sun Mon Tue Wed Thu Fri Sat' });
  });

  it('speaks a tag\'s language whatever its region, English for a language it does not know, and keeps the tag', async () => {
    for (const [tag, like] of [['de-AT', 'de'], ['pt', 'pt-BR'], ['sv', 'en']]) {
      const page = await h.open(env.browser, env.server.url + 'grid-' + tag + '.html', { today: h.TODAY });
      const expected = LANGUAGES.find((l) => l[0] === like);
      const shown = await texts(page);
      assert.deepEqual([shown.lang, shown.region, shown.next, shown.add, shown.more[0][1]],
        [tag, expected[1], expected[3], expected[5], expected[10](shown.more[0][0])], tag);
      await page.close();
    }
  });

  it('leaves the page\'s language alone when the calendar has none', async () => {
    const page = await h.open(env.browser, env.server.url + 'grid.html', { today: h.TODAY });
    assert.equal(await page.$eval('.dlk', (r) => r.hasAttribute('lang')), false);
    assert.equal(await page.$eval('.dlk-next', (b) => b.getAttribute('aria-label')), 'Next month');
  });
});
