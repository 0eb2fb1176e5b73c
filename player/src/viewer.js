// The date viewer: a day's texts in full, with "Add to my calendar" for each event and
// "Subscribe" when the page publishes the feed.

// Fills box with the safe fragments of up to max items; "…" stands for the rest.
function fillEvents(box, items, max) {
  box.textContent = '';
  for (var i = 0; i < items.length && i < max; i++) {
    var div = el('div', 'dlk-ev', box);
    div.appendChild(fragmentOf(items[i]));
  }
  if (items.length > max) el('div', 'dlk-ev', box).textContent = '\u2026';
}

// "Add to my calendar" for item on day dn: a file made here, never an address from the event
// text. Its address goes to blobs, to be revoked; named shows the event's title beside it. A
// list makes the file only when the link is first touched (later): a month of a long list
// would otherwise make dozens at each switch.
function addToCalendarLink(box, item, dn, blobs, named, later, texts) {
  if (typeof Blob !== 'function' || !window.URL || !URL.createObjectURL) return;
  var a = el('a', 'dlk-add', box);
  a.textContent = texts.add;
  var name = el('span', named ? '' : 'dlk-sr', a);
  function make() {
    if (a.download) return;
    var ics = eventIcs(item, dn, location.hostname);
    var url = URL.createObjectURL(new Blob([ics.text], { type: 'text/calendar' }));
    blobs.push(url);
    a.href = url;
    a.download = (ics.summary.replace(/[\\\/:*?"<>|\u0000-\u001f]+/g, ' ').trim().slice(0, 60) || 'event') + '.ics';
    name.textContent = ': ' + ics.summary;
  }
  if (!later) return make();
  a.href = '#';
  name.textContent = ': ' + titleOf(item);
  // A click follows the address as it is once its handlers have run.
  ['pointerdown', 'focus', 'click'].forEach(function (type) { on(a, type, guarded(null, make)); });
}

function revokeAll(blobs) {
  for (var i = 0; i < blobs.length; i++) URL.revokeObjectURL(blobs[i]);
  blobs.length = 0;
}

class DateViewer {
  // parent: the drawn box; id: the calendar's id, for the viewer's own ids; feed: the
  // webcal: address of the page's feed, or null.
  // rtl: the page reads right to left, so the viewer's place is mirrored.
  constructor(parent, s, id, W, H, feed, rtl) {
    var v = s.viewer;
    var view = el('div', 'dlk-view', parent);
    var w = clamp(v.w, 60, W), h = clamp(v.h, 60, H);
    // The file places the viewer 5 pixels in; it is centred when the calendar is larger.
    this._place = { top: Math.round(clamp(Math.max(v.y, (H - h) / 2), 0, H - h)) + 'px', width: w + 'px', height: h + 'px' };
    this._place[rtl ? 'right' : 'left'] = Math.round(clamp(Math.max(v.x, (W - w) / 2), 0, W - w)) + 'px';
    this._parent = parent;
    this._view = view;
    this._moveTo(null);
    if (v.bkdobdr) view.style.border = '1px ' + (v.bkbdrsolid ? 'solid ' : 'dashed ') + rgb(v.bkbdrcolor);
    view.style.fontFamily = s.defaulttextfont;
    attr(view, 'role', 'dialog');
    view.hidden = true;
    var head = el('div', 'dlk-vh', view);
    this._date = el('span', '', head);
    this._date.id = id + '-vd';
    attr(view, 'aria-labelledby', this._date.id);
    this._closeButton = button('', head, '\u00d7', s.texts.close);
    this._body = el('div', 'dlk-vb', view);
    this._links = el('div', 'dlk-vl', view);
    this._links.hidden = true;
    this._feed = feed;
    this._texts = s.texts;
    this._blobs = [];
  }

  _isOpen() {
    return !this._view.hidden;
  }

  // Over the drawn box, or (flow given) in the page's flow after the element after.
  _moveTo(flow, after) {
    var view = this._view;
    if (flow) flow.insertBefore(view, after.nextSibling);
    else this._parent.appendChild(view);
    view.classList.toggle('dlk-inl', !!flow);
    for (var k in this._place) view.style[k] = flow ? '' : this._place[k];
  }

  // Shows the items of day dn under the heading text and moves the focus to Close; over the
  // calendar, or in flow after the element after.
  _open(heading, dn, items, flow, after) {
    this._moveTo(flow, after);
    this._date.textContent = heading;
    fillEvents(this._body, items, Infinity);
    this._fillLinks(dn, items);
    this._view.hidden = false;
    this._body.scrollTop = 0;
    this._closeButton.focus();
  }

  // One "Add to my calendar" link per event, each a file made here, never an address from the
  // event text; "Subscribe" when the page publishes the feed.
  _fillLinks(dn, items) {
    this._dropLinks();
    var box = this._links;
    for (var i = 0; i < items.length; i++) addToCalendarLink(box, items[i], dn, this._blobs, items.length > 1, false, this._texts);
    if (this._feed) {
      var sub = el('a', 'dlk-sub', box);
      sub.href = this._feed;
      sub.textContent = this._texts.subscribe;
      el('span', 'dlk-sr', sub).textContent = this._texts.subscribeWhat;
    }
    box.hidden = !box.firstChild;
  }

  _dropLinks() {
    revokeAll(this._blobs);
    this._links.textContent = '';
    this._links.hidden = true;
  }

  // Returns whether it was open.
  _close() {
    if (this._view.hidden) return false;
    this._view.hidden = true;
    this._dropLinks();
    return true;
  }
}
