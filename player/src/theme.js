// How the calendar looks: the CSS every calendar shares, the CSS of one calendar's settings,
// and the colour helpers behind them. In the CSS texts "~" stands for ".dlk-", the prefix
// that keeps the player's classes apart from the page's: it appears a few hundred times.

var BASE_CSS =
  '.dlk{position:relative;display:inline-flex;flex-wrap:wrap;align-items:flex-start;gap:8px;vertical-align:top;' +
  'box-sizing:border-box;overflow:hidden;text-align:start;line-height:1.2;max-width:100%;' +
  '-webkit-user-select:none;user-select:none;touch-action:manipulation;background-repeat:no-repeat;' +
  'background-position:center;background-size:cover}' +
  '.dlk *{box-sizing:border-box}.dlk [hidden]{display:none!important}' +
  '~f{position:relative;flex:none;max-width:100%;min-width:0;overflow:hidden}' +
  '~s{position:absolute;left:0;top:0;transform-origin:0 0}' +
  '~in{position:absolute;inset:0;display:flex;flex-direction:column}' +
  '~title{text-align:center;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;flex:none}' +
  '~nav{display:flex;align-items:center;flex:none}' +
  '~nav button{flex:none;height:100%;aspect-ratio:1;padding:0;border:0;background:none;cursor:pointer;' +
  'font:inherit;font-weight:bold;color:inherit;line-height:1}' +
  '~my{flex:1;text-align:center;font-weight:bold;white-space:nowrap;overflow:hidden}' +
  '~grid{flex:1;display:flex;flex-direction:column;min-height:0}' +
  '~names{display:flex;flex:none}' +
  '~names div{flex:1 1 0;min-width:0;text-align:center;overflow:hidden;white-space:nowrap}' +
  '~clip{flex:1;position:relative;overflow:hidden;min-height:0}' +
  '~page{position:absolute;inset:0 0 1px;display:flex;flex-direction:column}~page~pre{content-visibility:hidden;z-index:-1}@supports not (content-visibility:hidden){~page~pre{visibility:hidden}}~list ~pre{height:0;overflow:hidden}' +
  '~w{flex:1 1 0;display:flex;min-height:0}' +
  '~d{flex:1 1 0;min-width:0;display:flex;align-items:center;border:1px solid;cursor:pointer;' +
  'overflow:hidden;padding:0 2px;outline:none;contain:strict}' +
  '~d:focus-visible{box-shadow:inset 0 0 0 2px currentColor}' +
  '~tt ~d{display:block;padding:1px 2px}~tt ~n{display:block}' +
  '~t{position:absolute;left:2px;right:2px;bottom:1px;overflow:hidden;text-align:start;line-height:1.25;font-weight:normal;font-style:normal}' +
  '~tt:not(~dots) ~t{white-space:pre;text-overflow:ellipsis}' +
  '~dots ~t{display:flex;flex-wrap:wrap;justify-content:center;align-content:flex-start;gap:2px;padding-top:1px}' +
  '~t i{width:5px;height:5px;border-radius:50%;background:currentColor}' +
  '~sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}' +
  '~drop{position:absolute;z-index:3;padding:3px 6px;border:1px solid rgba(0,0,0,.35);' +
  'box-shadow:0 2px 6px rgba(0,0,0,.3);overflow:hidden;white-space:pre-line;pointer-events:none}' +
  '~drop ~ev+~ev,~view ~ev+~ev{border-top:1px dotted;margin-top:3px;padding-top:3px}' +
  '~view{position:absolute;z-index:4;display:flex;flex-direction:column;padding:6px;' +
  '-webkit-user-select:text;user-select:text}' +
  '~vh{display:flex;align-items:flex-start;font-weight:bold;margin-bottom:6px;flex:none}' +
  '~vh span{flex:1}' +
  '~vh button{border:0;background:none;font:inherit;font-size:1.3em;line-height:1;cursor:pointer;' +
  'padding:0 2px;color:inherit}' +
  '~vb{flex:1;overflow:auto;white-space:pre-line;overflow-wrap:anywhere}' +
  '~ev img{max-width:100%;height:auto}~ev a{color:inherit}' +
  '~vl{flex:none;max-height:40%;overflow:auto;margin-top:4px;padding-top:3px;border-top:1px dotted}' +
  '~vl a{display:block;color:inherit;text-decoration:underline;white-space:nowrap;overflow:hidden;' +
  'text-overflow:ellipsis;font-size:.9em;line-height:1.4}' +
  '~view~inl{position:relative;flex:1 1 100%;min-width:0}~inl ~vl{max-height:none}' +
  '~list{flex:1 1 auto;min-width:0;max-width:100%;overflow:auto;padding:0 6px 4px;-webkit-user-select:text;user-select:text}' +
  '~list ul{list-style:none;margin:0;padding:0}~ld{font-weight:bold;margin-top:6px}' +
  '~le{padding:2px 0;white-space:pre-line;overflow-wrap:anywhere}~le+~le{border-top:1px dotted}' +
  '~le ~add{color:inherit;font-size:.85em}~empty{margin:8px 0}~endl{height:1px}' +
  '~batch{margin:6px 0;font:inherit;cursor:pointer}' +
  '~ag{flex-direction:column;flex-wrap:nowrap;align-items:stretch;gap:0}~ag ~list{flex:1;width:auto}' +
  '@media print{.dlk{overflow:visible!important;background:#fff!important;color:#000!important}' +
  '~nav button{visibility:hidden}~drop,~view,~batch,~le ~add,~pre{display:none!important}' +
  '.dlk ~d{background:#fff!important;color:#000!important;border-color:#000!important}' +
  '.dlk ~d~dis{color:#595959!important;border-color:#999!important}' +
  '~event ~n,~hday ~n{font-weight:bold;text-decoration:underline}' +
  '.dlk ~special{outline:2px solid #000;outline-offset:-3px}' +
  '.dlk ~list{max-height:none!important;overflow:visible}}' +
  '~msg{display:flex;align-items:center;justify-content:center;text-align:center;padding:8px;' +
  'font:12px/1.3 Arial,sans-serif;color:#000;background:#fff;border:1px solid #808080;overflow:hidden}';

function withPrefix(css) {
  return css.replace(/~/g, '.dlk-');
}

function installBaseCss() {
  if (document.getElementById('datelark-player-css')) return;
  var style = document.createElement('style');
  style.id = 'datelark-player-css';
  style.textContent = withPrefix(BASE_CSS);
  (document.head || document.documentElement).appendChild(style);
}

function rgb(c) {
  return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')';
}

function luminance(c) {
  var l = c.map(function (v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
  });
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

function contrast(a, b) {
  var x = luminance(a), y = luminance(b);
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

// The lowest contrast of text against a fill or both ends of its gradient.
function worstContrast(text, f) {
  var fills = f.bkdogradient ? [f.bkfillclr, f.bkgradclr] : [f.bkfillclr];
  return Math.min.apply(null, fills.map(function (b) { return contrast(text, b); }));
}

// The days of the neighbouring months stay clickable, so their numbers must stay legible:
// below 4.5:1 on the disabled fill (the default white on grey is), black or white is used.
function readableOn(text, f) {
  if (worstContrast(text, f) >= 4.5) return text;
  var black = [0, 0, 0], white = [255, 255, 255];
  return worstContrast(black, f) >= worstContrast(white, f) ? black : white;
}

// The date viewer keeps its own fill where the calendar's text reads on it (the grey of the
// file defaults under black text); otherwise, as under a dark theme, it takes the colours of
// the drop-down, which every theme sets.
function viewerCss(s) {
  var v = s.viewer, caption = { bkfillclr: s.captionfontbkcolor };
  if (v.bkdobk && worstContrast(s.defaulttextcolor, v) >= 4.5) return 'background:' + paint(v) + ';color:' + rgb(s.defaulttextcolor);
  return 'background:' + rgb(s.captionfontbkcolor) + ';color:' + rgb(readableOn(s.captionfontcolor, caption));
}

function familyCss(f) {
  return 'background:' + paint(f) + ';border-color:' + rgb(f.bkbdrcolor);
}

var FAMILIES = ['weekend', 'event', 'hday', 'special'];

// The CSS of one calendar: c is its class selector, m the sizes worked out from its design
// size (see Calendar._build).
function calendarCss(c, s, m) {
  var f = s.families;
  var w = m.W - 2 * m.edge, h = m.H - 2 * m.edge;
  var css = c + '{color:' + rgb(s.titleformatcolor) + '}' + c + '.dlk-ag{width:' + m.W + 'px;height:' + m.H + 'px}' +
    c + ' ~f{width:' + w + 'px;aspect-ratio:' + w + '/' + h + '}' +
    c + ' ~s{width:' + w + 'px;height:' + h + 'px}' +
    c + ' ~list{width:' + m.listW + 'px;max-height:' + h + 'px;font-size:' + m.textFont + 'px}' +
    c + '~tt ~d{font-size:' + m.numFont + 'px}' + c + ' ~t{font-size:' + m.lineFont + 'px;top:' + (1 + m.numFont * 1.2) + 'px}' +
    c + '~tt ~n{text-align:' + (/^(left|right)$/.test(s.defaulttextalign) ? s.defaulttextalign : 'center') + '}' +
    c + ' ~in{inset:' + m.pad + 'px}' +
    c + ' ~title{height:' + m.titleH + 'px;font-size:' + m.titleFont + 'px;line-height:' + m.titleH + 'px' +
    (s.titletextbold ? ';font-weight:bold' : '') + (s.titletextitalic ? ';font-style:italic' : '') + '}' +
    c + ' ~nav{height:' + m.navH + 'px;font-size:' + m.monthFont + 'px}' +
    c + ' ~names{height:' + m.namesH + 'px;line-height:' + m.namesH + 'px;font-size:' + m.nameFont + 'px}' +
    c + ' ~page,' + c + ' ~w{gap:' + m.gap + 'px}' +
    c + ' ~page{padding-top:' + m.gap + 'px}' +
    c + ' ~d{font-size:' + m.dayFont + 'px;color:' + rgb(s.defaulttextcolor) + ';justify-content:' +
    (s.defaulttextalign === 'left' ? 'flex-start' : s.defaulttextalign === 'right' ? 'flex-end' : 'center') +
    (s.defaulttextbold ? ';font-weight:bold' : '') + (s.defaulttextitalic ? ';font-style:italic' : '') + ';' +
    familyCss(f.dayup) + '}';
  if (f.dayover.present) css += c + ' ~d:hover{' + familyCss(f.dayover) + '}';
  FAMILIES.forEach(function (name) {
    css += c + ' ~d.dlk-' + name + '{' + familyCss(f[name + 'up']) + '}';
  });
  FAMILIES.forEach(function (name) {
    if (f[name + 'over'].present) css += c + ' ~d.dlk-' + name + ':hover{' + familyCss(f[name + 'over']) + '}';
  });
  return withPrefix(css + c + ' ~d.dlk-sel,' + c + ' ~d.dlk-sel:hover{' + familyCss(f.daysel) + ';color:' + rgb(s.selectedtextcolor) + '}' +
    c + ' ~d.dlk-dis,' + c + ' ~d.dlk-dis:hover{' + familyCss(f.daydis) + ';color:' + rgb(readableOn(s.disabledtextcolor, f.daydis)) + '}' +
    c + ' ~drop{color:' + rgb(s.captionfontcolor) + ';background:' + rgb(s.captionfontbkcolor) +
    ';font-size:' + m.textFont + 'px}' +
    c + ' ~view{' + viewerCss(s) + ';font-size:' + m.textFont + 'px}');
}
