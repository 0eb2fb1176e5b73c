// Every text a visitor reads or hears from the player itself, in the calendar's language (its
// "language" attribute, a BCP 47 tag; English for any other); the calendar file brings its own
// month and day names. Each language is one string of the texts in the order of TEXT_KEYS,
// split by "|"; "#" stands for a number, and "~" splits the plural forms one~few~many, the last
// form standing for any form not given. A page that cannot load the file has no language to
// go by: its messages (embed.js) stay English. short: how many letters of a day's name its
// column shows where the full names do not fit ("Mo", "lun", "月").
var TEXT_KEYS = 'short calendar prev next close add subscribe subscribeWhat list more moreInDay noUpcoming noneInMonth'.split(' ');

var LANGUAGES = {
  en: '3|Event calendar|Previous month|Next month|Close|Add to my calendar|Subscribe| to this calendar|Events|More events|' +
    '+# more|No upcoming events|No events this month',
  de: '2|Veranstaltungskalender|Vorheriger Monat|Nächster Monat|Schließen|In meinen Kalender eintragen|' +
    'Kalender abonnieren||Termine|Weitere Termine|+# weitere|Keine anstehenden Termine|Keine Termine in diesem Monat',
  fr: '3|Calendrier des événements|Mois précédent|Mois suivant|Fermer|Ajouter à mon agenda|S\'abonner| à ce calendrier|' +
    'Événements|Plus d\'événements|+# autre~+# autres|Aucun événement à venir|Aucun événement ce mois-ci',
  es: '3|Calendario de eventos|Mes anterior|Mes siguiente|Cerrar|Añadir a mi calendario|Suscribirse| a este calendario|' +
    'Eventos|Más eventos|+# más|No hay próximos eventos|No hay eventos este mes',
  it: '3|Calendario degli eventi|Mese precedente|Mese successivo|Chiudi|Aggiungi al mio calendario|Iscriviti|' +
    ' a questo calendario|Eventi|Altri eventi|+# altro~+# altri|Nessun evento in programma|Nessun evento questo mese',
  nl: '2|Evenementenkalender|Vorige maand|Volgende maand|Sluiten|Toevoegen aan mijn agenda|Abonneren| op deze kalender|' +
    'Evenementen|Meer evenementen|+# meer|Geen komende evenementen|Geen evenementen deze maand',
  pt: '3|Calendário de eventos|Mês anterior|Próximo mês|Fechar|Adicionar à minha agenda|Assinar| este calendário|' +
    'Eventos|Mais eventos|+# mais|Nenhum evento próximo|Nenhum evento neste mês',
  pl: '3|Kalendarz wydarzeń|Poprzedni miesiąc|Następny miesiąc|Zamknij|Dodaj do mojego kalendarza|Subskrybuj|' +
    ' ten kalendarz|Wydarzenia|Więcej wydarzeń|+# inne~+# inne~+# innych|Brak nadchodzących wydarzeń|' +
    'Brak wydarzeń w tym miesiącu',
  ja: '1|イベントカレンダー|前の月|次の月|閉じる|マイカレンダーに追加|カレンダーを購読||イベント|さらに表示|他#件|' +
    '今後のイベントはありません|この月のイベントはありません'
};

// The texts of the language of tag ("de-AT" speaks German, "pt" Brazilian Portuguese), with
// lang: the tag as the page's lang attribute takes it, or '' when it is none.
function textsFor(tag) {
  tag = String(tag || '').trim();
  var lang = /^[a-z]{2,3}(-[a-z\d]{1,8})*$/i.test(tag) ? tag : '';
  var code = lang.split('-')[0].toLowerCase(), out = { lang: lang, code: LANGUAGES[code] ? code : 'en' };
  var list = LANGUAGES[out.code].split('|');
  TEXT_KEYS.forEach(function (key, i) { out[key] = list[i]; });
  // Made once: a month's "+N more" asks it for dozens of days.
  out.plural = new Intl.PluralRules(out.code);
  return out;
}

// "+N more" and its kind in the texts' language.
function countText(forms, n, plural) {
  var f = forms.split('~'), i = ['one', 'few', 'many'].indexOf(plural.select(n));
  return f[i < 0 || i >= f.length ? f.length - 1 : i].replace('#', n);
}
