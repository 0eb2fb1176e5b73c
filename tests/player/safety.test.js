// A calendar file can never run script on the visitor's page, and a file that cannot be
// loaded or read shows a short message instead of throwing.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const h = require('./harness');


// Each text lands on its own day of May 2027, from the 1st on.
const HOSTILE = [
  '<script>window.pwned = "script"</script>Script',
  '<img src="x.png" onerror="window.pwned = \'onerror\'">Handler',
  '<a href="JaVa&#x09;script:window.pwned=\'href\'">Tab link</a>',
  '<a href=" javascript:window.pwned=1">Blank link</a>',
  '<svg onload="window.pwned = \'svg\'"><a href="https://example.org/">in svg</a></svg>Svg',
  '<math><mtext><table><mglyph><style><img src=x onerror="window.pwned=\'math\'">Math',
  '<img srcset="evil.png 1x" src="ok.png">Srcset',
  '<a href="data:text/html,<script>alert(1)</script>">Data link</a>',
  '<img src="data:image/png;base64,AAAA">Data image',
  '<iframe src="javascript:window.parent.pwned=\'iframe\'"></iframe>Frame',
  '<p style="background:url(https://evil.example/)" onclick="window.pwned=1">Styled</p>',
  '<font color="red" size="5" face="Georgia" style="position:fixed" onmouseover="window.pwned=1">Font</font>',
  '<a href="https://example.org/x" target="_blank">Good link</a> <a href="mailto:a@example.org" target="_evil">Mail</a>',
  '<a href="page.html" target="_top"><img src="pic.png" width="20" height="10" alt="pic"></a>',
  '<b>Bold</b> <i>it</i> <u>un</u><br><p>para</p>',
  '<details open ontoggle="window.pwned=\'details\'">Details</details><object data="x.swf"></object><embed src="y.swf" flashvars="ww=1&hh=1">',
  '<base href="javascript:/"><form action="javascript:window.pwned=1"><button>Go</button></form>Form',
  '<meta http-equiv="refresh" content="0;url=javascript:window.pwned=1">Meta',
  '<img src="javascript:window.pwned=1" alt="js">Js image',
  '<a href="vbscript:msgbox(1)">Vb</a><!-- <script>window.pwned=1</script> -->'
];

const ALLOWED_TAGS = new Set(['DIV', 'B', 'I', 'U', 'BR', 'P', 'SPAN', 'A', 'IMG']);
const ALLOWED_ATTRS = { A: ['href', 'target', 'rel'], IMG: ['src', 'alt', 'width', 'height'], SPAN: ['style'], DIV: ['class'] };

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
      await page.hover('.dlk-d[data-date="' + date + '"]');
      await page.click('.dlk-d[data-date="' + date + '"]');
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
    for (const [i, s] of shown.entries()) {
      for (const e of s.elements) {
        assert.ok(ALLOWED_TAGS.has(e.tag), HOSTILE[i] + ' left <' + e.tag + '>');
        for (const [name, value] of e.attrs) {
          assert.ok((ALLOWED_ATTRS[e.tag] || []).includes(name), HOSTILE[i] + ' left ' + e.tag + ' ' + name);
          if (name === 'href' || name === 'src') assert.match(value, /^(https?:|mailto:)/, HOSTILE[i]);
          if (name === 'style') assert.doesNotMatch(value, /position|url|background/, HOSTILE[i]);
        }
      }
    }
    const html = shown.map((s) => s.html);
    assert.equal(html[2], 'Tab link');
    assert.equal(html[3], 'Blank link');
    assert.equal(html[4], 'Svg');
    assert.equal(html[6], '<img src="' + env.server.url + 'ok.png" alt="">Srcset');
    assert.equal(html[7], 'Data link');
    assert.equal(html[8], 'Data image');
    assert.equal(html[10], '<p>Styled</p>');
    assert.equal(html[11], '<span style="color: red; font-size: 1.5em; font-family: Georgia;">Font</span>');
    assert.equal(html[12], '<a href="https://example.org/x" target="_blank" rel="noopener noreferrer">Good link</a> ' +
      '<a href="mailto:a@example.org" rel="noopener noreferrer">Mail</a>');
    assert.equal(html[13], '<a href="' + env.server.url + 'page.html" target="_top" rel="noopener noreferrer">' +
      '<img src="' + env.server.url + 'pic.png" alt="pic" width="20" height="10"></a>');
    assert.equal(html[14], '<b>Bold</b> <i>it</i> <u>un</u><br><p>para</p>');
    assert.equal(html[18], 'Js image');
    assert.equal(html[19], 'Vb');
    assert.deepEqual(page.errors, []);
    assert.equal(await page.$$eval('.dlk', (l) => l.length), 1);
  });
});

describe('control characters', () => {
  it('draws a calendar file that holds characters XML cannot hold, without them', async () => {
    const page = await h.open(env.browser, env.server.url + 'control.html');
    assert.equal(await page.$eval('.dlk', (e) => e.getAttribute('data-state')), 'ready');
    assert.equal(await page.textContent('.dlk-title'), 'Club');
    const label = (date) => page.$eval('.dlk-d[data-date="' + date + '"]', (c) => c.getAttribute('aria-label'));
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
