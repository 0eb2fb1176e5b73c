// The calendar drawn into the page: title, month heading with buttons, the grid of six
// weeks with the events' titles, the mouse-over drop-down; the date viewer (viewer.js) and
// the list of events (list.js) are classes of their own.

var calendarCount = 0;

class Calendar {
  // host: the element the calendar replaces the content of; data: the read calendar file;
  // opts: { width, height, transparent, base } where base is the calendar file's address.
  constructor(host, data, opts) {
    this._s = data.settings;
    this._events = data.events;
    this._width = opts.width;
    this._height = opts.height;
    this._base = opts.base;
    this._feed = opts.feed ? feedAddress(opts.feed, opts.base) : null;
    this._id = 'dlk' + ++calendarCount;
    this._selected = null;
    this._focusDay = null;
    this._dropDay = null;
    this._touchDay = null;
    this._pointer = '';
    this._items = [];
    this._views = new Map();
    this._cellDays = [];
    this._clone = null;
    this._audio = null;
    this._list = null;
    this._build(host, opts.transparent);
    if (!this._face) return;
    this._key = host.id || this._id;
    calendars.push(this);
    // In page order, whichever file came first, so that the address reads the same each time.
    calendars.sort(function (a, b) { return a._root.compareDocumentPosition(b._root) & 2 ? 1 : -1; });
    var link = linkFor(this._key), t = link || dayParts(todayNumber());
    this._show(t.y, t.m);
    if (link && link.d) this._openDay(dayNumber(t.y, t.m, link.d));
  }

  // The month or day a link names (see links.js); the first month for null.
  _showLink(link) {
    if (link === undefined) return;
    var t = link || dayParts(todayNumber()), day = link && link.d ? dayNumber(t.y, t.m, link.d) : undefined;
    var delta = monthIndex(t.y, t.m) - monthIndex(this._y, this._m);
    if (delta) this._changeMonth(delta, day, true);
    if (day) this._openDay(day);
  }

  _openDay(dn) {
    this._select(dn);
    if (this._textsOf(dn).length) this._openViewer(dn);
  }

  _build(host, transparent) {
    var s = this._s, W = this._width, H = this._height;
    var scale = W / 200;
    var pad = Math.round(clamp(2 * scale, 2, 6));
    var gap = W >= 300 ? 2 : 1;
    var colW = (W - 2 * pad) / 7;
    // The title takes the colour of the month and day names: the program never sets the
    // titletext colour, so it would stay black on any background.
    var titleFont = s.titletextsize > 0 ? s.titletextsize : Math.round(clamp(8 + 4 * scale, 11, 22));
    var monthFont = Math.round(clamp(8 + 4 * scale, 11, 22));
    var nameFont = Math.round(clamp(colW * 0.25, 9, 14));
    var titleH = s.calendarlabel ? Math.round(titleFont * 1.6) : 0;
    var navH = Math.round(monthFont * 1.8);
    var namesH = Math.round(nameFont * 1.7);
    var rowH = (H - 2 * pad - titleH - navH - namesH - 2) / 6;
    var dayFont = Math.round(clamp(rowH * 0.4, 9, 24));
    // With titles the day number makes room for as many lines as the cell holds.
    var numFont = Math.round(clamp(rowH * 0.24, 9, 16)), lineFont = Math.round(clamp(rowH * 0.17, 9, 12));
    this._titleLines = Math.floor((rowH - numFont * 1.2 - 7) / (lineFont * 1.25));
    this._lineFont = lineFont;
    this._colW = colW;
    this._textFont = Math.round(clamp(8 + 3 * scale, 11, 16));
    // A Chinese or Japanese character is about as wide as two Latin letters.
    var longest = 0;
    s.days.forEach(function (d) { longest = Math.max(longest, d.replace(/[\u2e80-\uffff]/g, '  ').length); });
    var fullNames = colW >= longest * nameFont * 0.62;

    installBaseCss();
    // A narrower container scales the drawn calendar down: the outer box keeps the designed
    // proportions, so the page flow follows the scaled height.
    // The border is drawn when either flag is on (a new calendar's file has only borderdashed),
    // dashed whenever borderdashed is: as the settings panel shows it.
    var border = s.bordersolid || s.borderdashed;
    var edge = border ? 1 : 0;
    this._edge = edge;
    var css = calendarCss('.' + this._id, s, {
      W: W, H: H, edge: edge, pad: pad, gap: gap, titleH: titleH, titleFont: titleFont, navH: navH, monthFont: monthFont,
      namesH: namesH, nameFont: nameFont, dayFont: dayFont, textFont: this._textFont, numFont: numFont, lineFont: lineFont,
      listW: Math.round(clamp(W * 0.8, 220, 360))
    });

    var root = el('div', 'dlk ' + this._id);
    host.textContent = '';
    host.appendChild(root);
    this._rtl = getComputedStyle(root).direction === 'rtl';
    var style = el('style', '', root);
    style.textContent = css;
    if (!transparent) root.style.backgroundColor = rgb(s.bkfillclr);
    var image = s.bkimage && mediaUrl(s.bkimage, this._base);
    if (image) root.style.backgroundImage = 'url("' + image + '")';
    if (border) root.style.border = '1px ' + (s.borderdashed ? 'dashed ' : 'solid ') + rgb(s.bordercolor);
    this._root = root;
    attr(root, 'role', 'region');
    attr(root, 'aria-label', s.calendarlabel || s.texts.calendar);
    if (s.texts.lang) root.lang = s.texts.lang;
    if (s.eventlist === 'upcoming') {
      root.classList.add('dlk-ag');
      if (s.calendarlabel) this._buildTitle(root);
      this._list = new EventList(this, root, true);
      this._list._box.style.fontFamily = s.defaulttextfont;
      this._list._showUpcoming(todayNumber());
      attr(root, 'data-state', 'ready');
      return;
    }
    if (s.daytitles) root.classList.add('dlk-tt');
    this._face = el('div', 'dlk-f', root);
    this._box = el('div', 'dlk-s', this._face);
    this._scale = 1;

    var inner = el('div', 'dlk-in', this._box);
    inner.style.fontFamily = s.titleformatfont;
    if (s.calendarlabel) this._buildTitle(inner);
    var nav = el('div', 'dlk-nav', inner);
    this._prevButton = button('dlk-prev', nav, this._rtl ? '\u203a' : '\u2039', s.texts.prev);
    this._heading = el('div', 'dlk-my', nav);
    this._heading.id = this._id + '-h';
    if (!s.showmonthyear) this._heading.style.visibility = 'hidden';
    this._nextButton = button('dlk-next', nav, this._rtl ? '\u2039' : '\u203a', s.texts.next);

    var grid = el('div', 'dlk-grid', inner);
    attr(grid, 'role', 'grid');
    attr(grid, 'aria-labelledby', this._heading.id);
    this._grid = grid;
    var names = el('div', 'dlk-names', grid);
    attr(names, 'role', 'row');
    // The file lists the names from Sunday; the row begins with the week's first day.
    for (var col = 0; col < 7; col++) {
      var d = s.days[(col + s.weekstart) % 7];
      var n = el('div', '', names);
      attr(n, 'role', 'columnheader');
      n.textContent = fullNames ? d : d.slice(0, s.texts.short);
      if (!fullNames) attr(n, 'aria-label', d);
    }
    this._clip = el('div', 'dlk-clip', grid);
    // The shown page of days, and a spare one laid out with the next month while the visitor
    // reads: a switch to it swaps the two instead of laying out new texts.
    this._spare = this._newPage();
    hideAhead(this._spare.page, true);
    var shown = this._newPage();
    this._page = shown.page;
    this._cells = shown.cells;
    this._cellDays = shown.days;
    this._dir = 1;

    this._live = el('div', 'dlk-sr', this._box);
    attr(this._live, 'aria-live', 'polite');
    this._drop = el('div', 'dlk-drop', this._box);
    attr(this._drop, 'role', 'tooltip');
    this._drop.id = this._id + '-drop';
    this._drop.hidden = true;
    this._drop.style.fontFamily = s.captionfont;
    this._viewer = new DateViewer(this._box, s, this._id, W, H, this._feed, this._rtl);
    if (s.eventlist === 'month') {
      this._list = new EventList(this, root, false);
      this._list._box.style.fontFamily = s.defaulttextfont;
    }
    this._fit();
    attr(root, 'data-state', 'ready');
    this._listen();
  }

  _newPage() {
    var page = el('div', 'dlk-page', this._clip), cells = [];
    attr(page, 'role', 'rowgroup');
    for (var r = 0; r < 6; r++) {
      var week = el('div', 'dlk-w', page);
      attr(week, 'role', 'row');
      for (var i = 0; i < 7; i++) {
        var cell = el('div', 'dlk-d', week);
        attr(cell, 'role', 'gridcell');
        cell.tabIndex = -1;
        var n = el('span', 'dlk-n', cell);
        n.appendChild(document.createTextNode(''));
        // With titles the cell is named by its content (a label would hide the titles from the
        // name, and name other words than the cell shows): the date for screen readers, then the titles.
        if (this._s.daytitles) {
          attr(n, 'aria-hidden', 'true');
          el('span', 'dlk-sr', cell).appendChild(document.createTextNode(''));
          // Titles keep their own direction on a right-to-left page, and their ellipsis at their end.
          el('div', 'dlk-t', cell).dir = 'auto';
        }
        cells.push(cell);
      }
    }
    return { page: page, cells: cells, days: [], at: 0 };
  }

  _buildTitle(parent) {
    var title = el('div', 'dlk-title', parent);
    title.textContent = this._s.calendarlabel;
    title.style.fontFamily = this._s.titletextfont || this._s.titleformatfont;
  }

  // Scales the drawn calendar to the width its container gives it, never past the design.
  // Scaled too far for a readable line, the days show a dot per event instead of titles, and
  // a day's texts open under the grid instead of over it.
  _fit() {
    var full = this._width - 2 * this._edge;
    var k = Math.min(1, Math.max(0, this._face.clientWidth) / full) || 1;
    this._narrow = this._textFont * k < 11;
    var titles = this._titleLines >= 1 && this._lineFont * k >= 9 && this._colW * k >= 40;
    if (this._s.daytitles && titles !== this._titles) {
      this._titles = titles;
      this._root.classList.toggle('dlk-dots', !titles);
      this._cellDays.length = this._spare.days.length = this._spare.at = 0;
      if (this._y) this._show(this._y, this._m);
    }
    if (Math.abs(k - this._scale) < 1e-4) return;
    this._scale = k;
    this._box.style.transform = k < 1 ? 'scale(' + k + ')' : '';
    this._hideDrop();
  }

  _listen() {
    var self = this;
    function guard(fn) {
      return guarded(self, fn);
    }
    on(this._prevButton, 'click', guard(function () { this._changeMonth(-1); }));
    on(this._nextButton, 'click', guard(function () { this._changeMonth(1); }));
    on(this._viewer._closeButton, 'click', guard(function () { this._closeViewer(true); }));
    on(this._root, 'keydown', guard(function (e) {
      if (e.key === 'Escape' && (this._viewer._isOpen() || !this._drop.hidden)) {
        var wasOpen = this._viewer._isOpen();
        this._hideDrop();
        this._closeViewer(wasOpen);
        e.preventDefault();
      }
    }));
    var clip = this._clip;
    on(clip, 'pointerdown', guard(function (e) { this._pointer = e.pointerType; }));
    on(clip, 'click', guard(function (e) {
      var cell = e.target.closest ? e.target.closest('.dlk-d') : null;
      if (cell && this._page.contains(cell)) this._clickDay(this._dayOf(cell));
    }));
    on(clip, 'mouseover', guard(function (e) {
      var cell = e.target.closest ? e.target.closest('.dlk-d') : null;
      if (cell && this._page.contains(cell)) this._showDrop(this._dayOf(cell));
    }));
    on(clip, 'mouseleave', guard(function () {
      if (document.activeElement && this._page.contains(document.activeElement)) return;
      this._hideDrop();
    }));
    on(clip, 'focusin', guard(function (e) {
      var dn = this._dayOf(e.target);
      if (dn) this._showDrop(dn);
    }));
    on(clip, 'focusout', guard(function (e) {
      if (!e.relatedTarget || !this._page.contains(e.relatedTarget)) this._hideDrop();
    }));
    on(clip, 'keydown', guard(this._key));
    if (window.ResizeObserver) new ResizeObserver(guard(this._fit)).observe(this._root);
    else on(window, 'resize', guard(this._fit));
  }

  _monthRange() {
    return monthRange(this._y, this._m, this._s.weekstart);
  }

  _inMonth(dn) {
    var r = this._monthRange();
    return dn >= r.first && dn <= r.last;
  }

  _fullDate(dn, p) {
    p = p || dayParts(dn);
    var s = this._s, wd = s.days[weekday(dn)], mn = s.months[p.m - 1];
    return this._dayFirst() ? wd + ', ' + p.d + ' ' + mn + ' ' + p.y : wd + ', ' + mn + ' ' + p.d + ', ' + p.y;
  }

  _dayFirst() {
    return this._s.dateformat.indexOf('dd') === 0;
  }

  _dateText(dn) {
    var p = dayParts(dn);
    return this._dayFirst() ? p.d + '/' + p.m + '/' + p.y : p.m + '/' + p.d + '/' + p.y;
  }

  // The items of a visible day that have a text to show.
  _textsOf(dn) {
    var list = this._items[dn - this._monthRange().start] || [];
    return list.filter(function (it) { return it.text !== ''; });
  }

  // What the 42 days of a month show apart from today, the selection and the focus, worked out
  // once: a month seen again is drawn without looking at its events. The last few are kept.
  _monthView(r) {
    var view = this._views.get(r.start);
    if (view) {
      this._views.delete(r.start);
      this._views.set(r.start, view);
      return view;
    }
    var items = this._events._itemsFor(r.start, 42);
    view = { items: items, cls: [], label: [], date: [], number: [], titles: [] };
    for (var i = 0; i < 42; i++) {
      var dn = r.start + i, list = items[i], p = dayParts(dn);
      var cls = '', label = this._fullDate(dn, p), titles = [];
      if (dn < r.first || dn > r.last) {
        cls = ' dlk-dis';
      } else {
        var holiday = false, texts = [];
        for (var j = 0; j < list.length; j++) {
          if (list[j].state === 'holiday') holiday = true;
          // With titles the cell tells the titles it shows (worked out as drawn): the whole
          // texts are not needed.
          if (!list[j].text) continue;
          if (this._s.daytitles) titles.push(list[j]);
          else if (plainText(list[j])) texts.push(plainText(list[j]));
        }
        var wd = weekday(dn);
        cls = holiday ? ' dlk-hday' : list.length ? ' dlk-event' : wd === 0 || wd === 6 ? ' dlk-weekend' : '';
        if (texts.length) label += ': ' + texts.join('; ');
      }
      view.cls.push(cls);
      view.label.push(label);
      view.date.push(p.y + '-' + (p.m < 10 ? '0' : '') + p.m + '-' + (p.d < 10 ? '0' : '') + p.d);
      view.number.push(String(p.d));
      view.titles.push(titles);
    }
    this._views.set(r.start, view);
    if (this._views.size > 24) this._views.delete(this._views.keys().next().value);
    return view;
  }

  // Draws the month into the grid. Only what differs from the grid on screen is written: every
  // new text is laid out again, and that is most of a month switch's time on a slow phone.
  _show(y, m) {
    this._y = y;
    this._m = m;
    var r = this._monthRange();
    var today = todayNumber();
    var view = this._monthView(r);
    this._items = view.items;
    var focus = this._focusDay;
    if (focus === null || focus < r.first || focus > r.last) {
      focus = this._selected !== null && this._selected >= r.first && this._selected <= r.last ? this._selected
        : today >= r.first && today <= r.last ? today : r.first;
    }
    this._focusDay = focus;
    this._draw(this._cells, this._cellDays, r, view, focus);
    // Japanese names the year first: 2027年5月.
    var heading = this._s.texts.code === 'ja' ? y + '年' + this._s.months[m - 1] : this._s.months[m - 1] + ' ' + y;
    if (this._heading.textContent !== heading) this._heading.textContent = heading;
    if (this._list && this._listFirst !== r.first) {
      this._listFirst = r.first;
      this._list._showMonth(r, view);
    }
    this._prefill();
  }

  // Writes view, the days of range r, into the cells of a page (days: the day each cell shows
  // now); focus: the day that takes the tab stop.
  _draw(cells, days, r, view, focus) {
    var today = todayNumber();
    for (var i = 0; i < 42; i++) {
      var dn = r.start + i, cell = cells[i], cls = view.cls[i];
      var inMonth = cls !== ' dlk-dis', selected = dn === this._selected;
      if (inMonth && dn === today) cls = ' dlk-special';
      if (inMonth && selected) cls += ' dlk-sel';
      cls = 'dlk-d' + cls;
      if (cell.className !== cls) cell.className = cls;
      // A cell shows the same day only within the same month, with the same texts.
      if (days[i] !== dn) {
        days[i] = dn;
        setData(cell.firstChild.firstChild, view.number[i]);
        attr(cell, 'data-date', view.date[i]);
        if (this._s.daytitles) this._fillTitles(cell, view.label[i], view.titles[i]);
        else attr(cell, 'aria-label', view.label[i]);
      }
      var state = selected ? 'true' : 'false';
      if (cell.getAttribute('aria-selected') !== state) attr(cell, 'aria-selected', state);
      if (dn === today) {
        if (!cell.hasAttribute('aria-current')) attr(cell, 'aria-current', 'date');
      } else if (cell.hasAttribute('aria-current')) {
        cell.removeAttribute('aria-current');
      }
      var tab = dn === focus ? 0 : -1;
      if (cell.tabIndex !== tab) cell.tabIndex = tab;
    }
  }

  // Lays out the spare page with the month the visitor is likely to ask for next (the next in
  // the direction of the last move), in time the browser has to spare.
  _prefill() {
    if (this._idle) return;
    var run = guarded(this, function () {
      this._idle = 0;
      var to = monthIndex(this._y, this._m) + this._dir, sp = this._spare, t = monthAt(to);
      if (t.y < 1 || t.y > 9999 || !this._root.isConnected) return;
      var r = monthRange(t.y, t.m, this._s.weekstart), view = this._monthView(r);
      if (sp.at !== to) {
        this._draw(sp.cells, sp.days, r, view, 0);
        sp.at = to;
        // Laid out now, not in the frame of the click that shows it; skipped contents are not
        // laid out, so they are shown for the moment of one forced layout, which no frame sees.
        sp.page.classList.remove('dlk-pre');
        void sp.page.offsetWidth;
        sp.page.classList.add('dlk-pre');
      }
      if (this._list) this._list._layAhead(r, view);
    });
    this._idle = window.requestIdleCallback ? requestIdleCallback(run, { timeout: 1000 }) : setTimeout(run, 200);
  }

  // Shows the spare page; the page shown before becomes the spare.
  _swap() {
    var sp = this._spare, cell = this._cellOf(this._focusDay);
    if (cell) cell.tabIndex = -1;
    this._spare = { page: this._page, cells: this._cells, days: this._cellDays, at: monthIndex(this._y, this._m) };
    hideAhead(this._page, true);
    hideAhead(sp.page, false);
    this._page = sp.page;
    this._cells = sp.cells;
    this._cellDays = sp.days;
  }

  // A title per line as far as the cell holds them, "+N more" for the rest; or a dot per event,
  // the titles then told to screen readers only. The titles are one text, its lines cut
  // each with an ellipsis, changed in place: a switch lays out no new elements for them.
  _fillTitles(cell, day, items) {
    var box = cell.lastChild, t = this._titles, shown = items.length > this._titleLines ? this._titleLines - 1 : items.length;
    var titles = items.slice(0, t ? shown : items.length).map(function (it) { return titleOf(it) || '\u2022'; });
    setData(cell.childNodes[1].firstChild, day + (!items.length ? '' : t ? ':' : ': ' + titles.join('; ')));
    if (!t) {
      box.textContent = '';
      for (var k = 0; k < items.length && k < 6; k++) el('i', '', box);
      return;
    }
    if (shown < items.length) titles.push(countText(this._s.texts.moreInDay, items.length - shown, this._s.texts.plural));
    if (!box.firstChild || box.firstChild.nodeType !== 3) box.textContent = ' ';
    setData(box.firstChild, titles.join('\n'));
  }




  // The day a cell of the grid shows; 0 for anything else.
  _dayOf(node) {
    var i = this._cells.indexOf(node);
    return i < 0 ? 0 : this._cellDays[i];
  }

  _cellOf(dn) {
    var i = dn - this._monthRange().start;
    return i >= 0 && i < 42 ? this._cells[i] : null;
  }

  _animationsOn() {
    if (window.DATELARK_ANIMATE === false) return false;
    return !(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
  }

  // Moves delta months; focusDay, when given, is the day to focus in the new month.
  // fromLink: the page address asked for it, so it makes no new history entry.
  _changeMonth(delta, focusDay, fromLink) {
    var to = monthAt(monthIndex(this._y, this._m) + delta), before = monthText(this._y, this._m);
    if (to.y < 1 || to.y > 9999) return;
    this._hideDrop();
    this._closeViewer(false);
    var hadFocus = this._page.contains(document.activeElement);
    this._endSlide();
    var old = null;
    if (this._animationsOn() && this._clip.animate) {
      old = this._page.cloneNode(true);
      old.removeAttribute('role');
      attr(old, 'aria-hidden', 'true');
      old.inert = true;
      this._clip.appendChild(old);
    }
    this._dir = delta > 0 ? 1 : -1;
    if (this._spare.at === monthIndex(to.y, to.m)) this._swap();
    this._focusDay = focusDay === undefined ? sameDayIn(this._focusDay, delta) : focusDay;
    this._show(to.y, to.m);
    this._live.textContent = this._heading.textContent;
    if (hadFocus) this._cellOf(this._focusDay).focus();
    if (old) this._slide(old, delta > 0 ? 1 : -1);
    if (!fromLink) recordMonth(this, before);
  }

  // transition: 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top; going back
  // a month runs the other way.
  _slide(old, sign) {
    var t = this._s.transition;
    var axis = t === 2 || t === 3 ? 'Y' : 'X';
    var dir = (t === 1 || t === 3 ? -1 : 1) * sign * (axis === 'X' && this._rtl ? -1 : 1);
    var opts = { duration: 350, easing: 'ease-in-out' };
    function move(p) { return 'translate' + axis + '(' + p + '%)'; }
    this._clone = old;
    old.animate([{ transform: move(0) }, { transform: move(100 * dir) }], opts);
    var self = this;
    this._page.animate([{ transform: move(-100 * dir) }, { transform: move(0) }], opts).onfinish = function () {
      if (self._clone === old) self._endSlide();
    };
  }

  _endSlide() {
    if (!this._clone) return;
    this._clone.remove();
    this._clone = null;
    this._page.getAnimations().forEach(function (a) { a.finish(); });
  }

  // Focuses day dn, bringing its month into view first when it is another.
  _goTo(dn) {
    if (this._inMonth(dn)) {
      this._moveFocus(dn);
    } else {
      var p = dayParts(dn);
      this._changeMonth(monthIndex(p.y, p.m) - monthIndex(this._y, this._m), dn);
    }
  }

  _moveFocus(dn) {
    var old = this._cellOf(this._focusDay);
    if (old) old.tabIndex = -1;
    this._focusDay = dn;
    var cell = this._cellOf(dn);
    cell.tabIndex = 0;
    cell.focus();
  }

  _key(e) {
    var dn = this._focusDay, col = (weekday(dn) - this._s.weekstart + 7) % 7, target;
    switch (e.key) {
      case 'ArrowLeft': target = dn + (this._rtl ? 1 : -1); break;
      case 'ArrowRight': target = dn + (this._rtl ? -1 : 1); break;
      case 'ArrowUp': target = dn - 7; break;
      case 'ArrowDown': target = dn + 7; break;
      case 'Home': target = dn - col; break;
      case 'End': target = dn + 6 - col; break;
      case 'PageUp':
      case 'PageDown': {
        var delta = e.key === 'PageUp' ? -1 : 1;
        this._changeMonth(delta, sameDayIn(dn, delta));
        e.preventDefault();
        return;
      }
      case 'Enter':
      case ' ':
        this._pointer = 'keyboard';
        this._clickDay(dn);
        e.preventDefault();
        return;
      default:
        return;
    }
    e.preventDefault();
    this._goTo(target);
  }

  _playSound() {
    if (!this._s.mouseoversound) return;
    try {
      if (!this._audio) {
        var url = mediaUrl(this._s.mouseoversound, this._base);
        if (!url) return;
        this._audio = new Audio(url);
      }
      this._audio.currentTime = 0;
      var played = this._audio.play();
      if (played && played.catch) played.catch(function () {});
    } catch (e) {
      // A browser that refuses to play stays silent.
    }
  }

  _clickDay(dn) {
    var touch = this._pointer === 'touch';
    this._playSound();
    this._goTo(dn);
    this._select(dn);
    if (!this._textsOf(dn).length) {
      this._hideDrop();
      return;
    }
    // On a touch screen the first tap shows the drop-down, a second tap the viewer.
    if (touch && this._s.docaption && this._touchDay !== dn && !this._narrow) {
      this._touchDay = dn;
      this._showDrop(dn);
      return;
    }
    this._touchDay = null;
    this._openViewer(dn);
  }

  _select(dn) {
    var old = this._selected;
    this._selected = dn;
    this._focusDay = dn;
    this._show(this._y, this._m);
    if (old !== dn && this._page.contains(document.activeElement)) this._cellOf(dn).focus();
  }

  _showDrop(dn) {
    if (!this._s.docaption || this._viewer._isOpen() || !this._inMonth(dn) || (this._narrow && this._pointer === 'touch')) {
      return this._hideDrop();
    }
    if (this._dropDay === dn && !this._drop.hidden) return;
    var items = this._textsOf(dn);
    if (!items.length) return this._hideDrop();
    this._dropDay = dn;
    fillEvents(this._drop, items, Math.max(1, this._s.daymax));
    var cell = this._cellOf(dn);
    // Screen rectangles are scaled; the drop-down is placed in the drawn box's own pixels.
    var k = this._scale, rootBox = this._box.getBoundingClientRect(), cr = cell.getBoundingClientRect();
    var box = { left: (cr.left - rootBox.left) / k, top: (cr.top - rootBox.top) / k, width: cr.width / k, height: cr.height / k };
    box.bottom = box.top + box.height;
    var W = this._width - 2 * this._edge, H = this._height - 2 * this._edge;
    this._drop.style.maxWidth = Math.max(120, Math.min(W - 4, 320)) + 'px';
    this._drop.style.maxHeight = H - 4 + 'px';
    this._drop.hidden = false;
    var dw = this._drop.offsetWidth, dh = this._drop.offsetHeight;
    var left = clamp(box.left + box.width / 2 - dw / 2, 2, W - dw - 2);
    var top = box.bottom + 2;
    if (top + dh > H - 2) top = Math.max(2, box.top - dh - 2);
    this._drop.style.left = Math.round(left) + 'px';
    this._drop.style.top = Math.round(top) + 'px';
  }

  _hideDrop() {
    this._dropDay = null;
    this._drop.hidden = true;
  }

  _openViewer(dn) {
    this._hideDrop();
    this._viewer._open(this._dayHeading(dn), dn, this._textsOf(dn), this._narrow ? this._root : null, this._face);
  }

  // A day as the viewer and the lists head it: its name and its date in the calendar's format.
  _dayHeading(dn) {
    return this._s.days[weekday(dn)] + ' ' + this._dateText(dn);
  }

  _closeViewer(refocus) {
    if (!this._viewer._close() || !refocus) return;
    var cell = this._cellOf(this._focusDay);
    if (cell) cell.focus();
  }
}
