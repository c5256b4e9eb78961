<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>&apos;%1&apos; is not a file but a device, a pipe or a folder, and is left as it is.</source>
        <extracomment>Why a file was not saved: its name is taken by something that is no file.</extracomment>
        <translation>„%1“ ist keine Datei, sondern ein Gerät, eine Pipe oder ein Ordner, und bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;wordlark --help&apos; for more.
</source>
        <translation>Mehr dazu mit „wordlark --help“.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Use either --data-dir or --user-data, not both.</source>
        <translation>Bitte entweder --data-dir oder --user-data angeben, nicht beide.</translation>
    </message>
    <message>
        <source>Give --data-dir only once.</source>
        <translation>Bitte --data-dir nur einmal angeben.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir braucht einen Ordner.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
Wordlark, a spelling tutor for children.

With no options Wordlark keeps its settings, lists, sounds and logs in the
working directory.

Options:
  --data-dir DIR  keep them in DIR; a new folder gets the sample lists
  --user-data     keep them in %2
  -h, --help      show this help and exit
  -v, --version   show the version and exit
</source>
        <translation>Aufruf: %1 [Optionen]
Wordlark, ein Rechtschreibtrainer für Kinder.

Ohne Optionen speichert Wordlark Einstellungen, Wörterlisten, Tondateien und
Protokolle im aktuellen Arbeitsverzeichnis.

Optionen:
  --data-dir ORDNER  im ORDNER speichern; ein neuer Ordner bekommt die Beispiellisten
  --user-data        in %2 speichern
  -h, --help         diese Hilfe zeigen und beenden
  -v, --version      die Version zeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Unable to open the data folder &apos;%1&apos;.</source>
        <translation>Der Datenordner „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The data folder &apos;%1&apos; is a file, not a folder.</source>
        <translation>Der Datenordner „%1“ ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Unable to create the data folder &apos;%1&apos;.</source>
        <translation>Der Datenordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The sample files installed with Wordlark are missing, so the data folder &apos;%1&apos; cannot be set up. Reinstall Wordlark.</source>
        <translation>Die mit Wordlark installierten Beispieldateien fehlen, darum kann der Datenordner „%1“ nicht eingerichtet werden. Bitte installieren Sie Wordlark neu.</translation>
    </message>
    <message>
        <source>Unable to copy the sample files to &apos;%1&apos;.</source>
        <translation>Die Beispieldateien können nicht nach „%1“ kopiert werden.</translation>
    </message>
    <message>
        <source>Unable to create the folder &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to write the settings file &apos;%1&apos;.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>EventLogDocument</name>
    <message>
        <source>Event log: %1</source>
        <translation>Ereignisprotokoll: %1</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Scores over time</source>
        <translation>Ergebnisse im Verlauf</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>&apos;%1&apos; is in use by another Wordlark.
Try again?</source>
        <translation>„%1“ wird gerade von einem anderen Wordlark benutzt.
Noch einmal versuchen?</translation>
    </message>
    <message>
        <source>File in Use</source>
        <translation>Datei wird benutzt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a lock file of Wordlark&apos;s, so &apos;%2&apos; cannot be changed.
Remove it and try again.</source>
        <translation>„%1“ ist keine Sperrdatei von Wordlark, daher kann „%2“ nicht geändert werden.
Entfernen Sie sie und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Warten auf %1 …</translation>
    </message>
</context>
<context>
    <name>LogViewText</name>
    <message>
        <source>No scores yet for %1</source>
        <translation>Noch keine Ergebnisse für %1</translation>
    </message>
    <message>
        <source>Average score for %1: %2</source>
        <translation>Durchschnitt für %1: %2</translation>
    </message>
</context>
<context>
    <name>NameRules</name>
    <message>
        <source>A user name cannot contain a blank.
Please type the name as one word.</source>
        <translation>Ein Benutzername darf kein Leerzeichen enthalten.
Bitte geben Sie den Namen als ein Wort ein.</translation>
    </message>
    <message>
        <source>A user name cannot contain &apos;/&apos; or &apos;\&apos;.</source>
        <translation>Ein Benutzername darf kein „/“ und kein „\“ enthalten.</translation>
    </message>
    <message>
        <source>A user name cannot begin with &apos;.&apos;, as its log file would be hidden.</source>
        <translation>Ein Benutzername darf nicht mit „.“ beginnen, sonst wäre seine Protokolldatei versteckt.</translation>
    </message>
    <message>
        <source>A user name cannot contain a control character.</source>
        <translation>Ein Benutzername darf kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Please type a name for the spelling list.</source>
        <translation>Bitte geben Sie einen Namen für die Wörterliste ein.</translation>
    </message>
    <message>
        <source>A spelling list name cannot contain &apos;/&apos; or &apos;\&apos;, as it names a file in the spelling list directory.</source>
        <translation>Der Name einer Wörterliste darf kein „/“ und kein „\“ enthalten, denn er benennt eine Datei im Ordner der Wörterlisten.</translation>
    </message>
    <message>
        <source>A spelling list name cannot contain &apos;..&apos;, as it names a file in the spelling list directory.</source>
        <translation>Der Name einer Wörterliste darf kein „..“ enthalten, denn er benennt eine Datei im Ordner der Wörterlisten.</translation>
    </message>
    <message>
        <source>A spelling list name cannot begin with &apos;.&apos;, as its file would be hidden and never shown among the spelling lists.</source>
        <translation>Der Name einer Wörterliste darf nicht mit „.“ beginnen, sonst wäre ihre Datei versteckt und würde nie bei den Wörterlisten angezeigt.</translation>
    </message>
    <message>
        <source>A spelling list name cannot contain a control character.</source>
        <translation>Der Name einer Wörterliste darf kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A spelling list name cannot contain a blank, as the event log separates its fields with blanks.</source>
        <translation>Der Name einer Wörterliste darf kein Leerzeichen enthalten, denn das Ereignisprotokoll trennt seine Felder mit Leerzeichen.</translation>
    </message>
</context>
<context>
    <name>PageDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The title of every page after the first.</extracomment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
</context>
<context>
    <name>PulseCapture</name>
    <message>
        <source>The sound system could not be started.</source>
        <translation>Das Tonsystem konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No sound server could be reached (%1).</source>
        <translation>Kein Tonserver erreichbar (%1).</translation>
    </message>
    <message>
        <source>The sound server refused a recording.</source>
        <translation>Der Tonserver hat die Aufnahme abgelehnt.</translation>
    </message>
    <message>
        <source>There is no input device to record from (%1).</source>
        <translation>Es gibt kein Eingabegerät für die Aufnahme (%1).</translation>
    </message>
    <message>
        <source>The sound library (libpulse) is not installed.</source>
        <translation>Die Tonbibliothek (libpulse) ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>RealHost</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SpellingListDocument</name>
    <message>
        <source>Spelling list: %1</source>
        <translation>Wörterliste: %1</translation>
    </message>
    <message>
        <source>Spelling test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Where the child writes a name on the test sheet, before a line.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Where the child writes the day&apos;s date on the test sheet, before a line.</extracomment>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About Wordlark</source>
        <translation>Über Wordlark</translation>
    </message>
    <message>
        <source>Wordlark</source>
        <translation>Wordlark</translation>
    </message>
    <message>
        <source>Windows Spelling Tutor</source>
        <translation>Rechtschreibtrainer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 · Licence: GPL 3 or later</source>
        <extracomment>The About box&apos;s last line: the version number, then the licence.</extracomment>
        <translation>Version %1 · Lizenz: GPL 3 oder später</translation>
    </message>
</context>
<context>
    <name>TCreateDlg</name>
    <message>
        <source>Create Spelling List</source>
        <translation>Wörterliste erstellen</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Name der Liste</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>List Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>FILE CREATION ERROR</source>
        <translation>FEHLER BEIM ERSTELLEN DER DATEI</translation>
    </message>
    <message>
        <source>That spelling list already exists.</source>
        <translation>Diese Wörterliste gibt es schon.</translation>
    </message>
    <message>
        <source>Unable to delete the empty file &apos;%1&apos; made to try the name.
Delete it, or it stands as an empty spelling list.</source>
        <translation>Die leere Datei „%1“, mit der der Name geprüft wurde, kann nicht gelöscht werden.
Löschen Sie sie, sonst bleibt sie als leere Wörterliste stehen.</translation>
    </message>
    <message>
        <source>These lines are longer than %1 letters:
%2
Shorten them or split them into two lines.</source>
        <translation>Diese Zeilen sind länger als %1 Zeichen:
%2
Kürzen Sie sie oder teilen Sie sie auf zwei Zeilen auf.</translation>
    </message>
    <message>
        <source>Unable to create the spelling list file &apos;%1&apos;:
%2.</source>
        <translation>Die Datei der Wörterliste „%1“ kann nicht erstellt werden:
%2.</translation>
    </message>
    <message>
        <source>Unable to write the spelling list file &apos;%1&apos;:
%2.</source>
        <translation>Die Datei der Wörterliste „%1“ kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>
The part written could not be deleted either.</source>
        <translation>
Der schon geschriebene Teil konnte auch nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Bring in the words of a text file: one a line, or separated by commas, semicolons or tabs</source>
        <translation>Die Wörter einer Textdatei übernehmen: eines je Zeile, oder durch Kommas, Semikolons oder Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Wörter importieren</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Textdateien (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Error in Opening File: %1</source>
        <translation>Fehler beim Öffnen der Datei: %1</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large to import (%2 KB).</source>
        <translation>Die Datei „%1“ ist zu groß zum Importieren (%2 KB).</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no words.</source>
        <translation>Die Datei „%1“ enthält keine Wörter.</translation>
    </message>
    <message>
        <source>%1 (longer than %2 letters)</source>
        <translation>%1 (länger als %2 Buchstaben)</translation>
    </message>
    <message>
        <source>%1 (holds a control character)</source>
        <translation>%1 (enthält ein Steuerzeichen)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>These entries were not taken as words:
%1</source>
        <translation>Diese Einträge wurden nicht als Wörter übernommen:
%1</translation>
    </message>
</context>
<context>
    <name>TDeleteDlg</name>
    <message>
        <source>Delete Spelling List</source>
        <translation>Wörterliste löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>List to Delete:</source>
        <translation>Zu löschende Liste:</translation>
    </message>
    <message>
        <source>Delete Sound Files</source>
        <translation>Tondateien löschen</translation>
    </message>
    <message>
        <source>List to Delete</source>
        <translation>Zu löschende Liste</translation>
    </message>
</context>
<context>
    <name>TEditWordDlg</name>
    <message>
        <source>Edit Spelling List</source>
        <translation>Wörterliste bearbeiten</translation>
    </message>
    <message>
        <source>Edit Word</source>
        <translation>Wort bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Word:</source>
        <translation>Wort bearbeiten:</translation>
    </message>
</context>
<context>
    <name>THelpDlg</name>
    <message>
        <source>Wordlark Help</source>
        <translation>Wordlark-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Wordlark</source>
        <translation>Wordlark</translation>
    </message>
    <message>
        <source>Wordlark helps a child learn to spell. It says each word of a spelling list, the child types it, and the score goes into the child&apos;s log.</source>
        <translation>Wordlark hilft einem Kind, richtig schreiben zu lernen. Es sagt jedes Wort einer Wörterliste, das Kind tippt es, und das Ergebnis kommt in das Protokoll des Kindes.</translation>
    </message>
    <message>
        <source>Lists and recordings</source>
        <translation>Listen und Aufnahmen</translation>
    </message>
    <message>
        <source>A &lt;b&gt;spelling list&lt;/b&gt; is a file of words, one on each line. Make one with Utilities, Create Spelling List, and change it with View/Edit Spelling List.</source>
        <translation>Eine &lt;b&gt;Wörterliste&lt;/b&gt; ist eine Datei mit Wörtern, eines je Zeile. Sie wird mit Extras, Wörterliste erstellen angelegt und mit Wörterliste ansehen/bearbeiten geändert.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;recording&lt;/b&gt; is a sound file of a word being said, made with Utilities, Record Words. A word with no recording is said by the computer&apos;s voice.</source>
        <translation>Eine &lt;b&gt;Aufnahme&lt;/b&gt; ist eine Tondatei, in der ein Wort gesprochen wird, gemacht mit Extras, Wörter aufnehmen. Ein Wort ohne Aufnahme spricht die Stimme des Computers.</translation>
    </message>
    <message>
        <source>Children and logs</source>
        <translation>Kinder und Protokolle</translation>
    </message>
    <message>
        <source>A &lt;b&gt;child&lt;/b&gt; is the name chosen or typed when a test starts. Each child has a &lt;b&gt;log&lt;/b&gt;: a line for every test taken, with the list, the score, the date and the time. Utilities, View Event Log shows it, with the average; Reset Event Log keeps only the newest entries.</source>
        <translation>Ein &lt;b&gt;Kind&lt;/b&gt; ist der Name, der zu Beginn eines Tests gewählt oder getippt wird. Jedes Kind hat ein &lt;b&gt;Protokoll&lt;/b&gt;: eine Zeile für jeden Test, mit der Liste, dem Ergebnis, dem Datum und der Uhrzeit. Extras, Ereignisprotokoll anzeigen zeigt es mit dem Durchschnitt; Ereignisprotokoll zurücksetzen behält nur die neuesten Einträge.</translation>
    </message>
    <message>
        <source>Taking a test</source>
        <translation>Einen Test machen</translation>
    </message>
    <message>
        <source>Choose Take Test, pick the child&apos;s name and a list, and press OK. Wordlark says each word: type it and press Enter. Press Repeat to hear the word again. A word spelt wrongly can be tried three times, and then its right spelling is shown. At the end the score is shown, and the words missed can be practised once more.</source>
        <translation>Wähle Test machen, dann den Namen des Kindes und eine Liste, und drücke OK. Wordlark sagt jedes Wort: tippe es und drücke Enter. Mit Noch mal ist das Wort noch einmal zu hören. Ein falsch geschriebenes Wort darf dreimal versucht werden, danach wird die richtige Schreibweise gezeigt. Am Ende steht das Ergebnis, und die Fehlerwörter können noch einmal geübt werden.</translation>
    </message>
    <message>
        <source>Where the files are</source>
        <translation>Wo die Dateien liegen</translation>
    </message>
    <message>
        <source>Everything Wordlark keeps is in its data folder, with the settings in wordlark.ini:</source>
        <translation>Alles, was Wordlark speichert, liegt in seinem Datenordner, die Einstellungen in wordlark.ini:</translation>
    </message>
    <message>
        <source>The folders below are set in Options:</source>
        <translation>Diese Ordner werden unter Optionen festgelegt:</translation>
    </message>
    <message>
        <source>Sound files:</source>
        <translation>Tondateien:</translation>
    </message>
    <message>
        <source>Spelling lists:</source>
        <translation>Wörterlisten:</translation>
    </message>
    <message>
        <source>Event logs:</source>
        <translation>Ereignisprotokolle:</translation>
    </message>
    <message>
        <source>Help, Open Data Folder shows the data folder on the desktop.</source>
        <translation>Hilfe, Datenordner öffnen zeigt den Datenordner auf dem Desktop.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Diese Hilfe.</translation>
    </message>
    <message>
        <source>Alt + a letter</source>
        <translation>Alt + ein Buchstabe</translation>
    </message>
    <message>
        <source>The menu, button or box whose name has that letter underlined.</source>
        <translation>Das Menü, die Schaltfläche oder das Feld, in dessen Namen dieser Buchstabe unterstrichen ist.</translation>
    </message>
    <message>
        <source>Tab, Shift + Tab</source>
        <translation>Tab, Umschalt + Tab</translation>
    </message>
    <message>
        <source>The next or the previous control.</source>
        <translation>Das nächste oder das vorige Bedienelement.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>OK, or the button that has the focus.</source>
        <translation>OK, oder die Schaltfläche, die den Fokus hat.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Cancel: closes a dialog and changes nothing.</source>
        <translation>Abbrechen: schließt ein Dialogfenster und ändert nichts.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move in a list, or scroll a page.</source>
        <translation>In einer Liste bewegen oder eine Seite blättern.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Presses the button, or ticks the box, that has the focus.</source>
        <translation>Drückt die Schaltfläche oder kreuzt das Kästchen an, das den Fokus hat.</translation>
    </message>
    <message>
        <source>A word missed at its first try is &lt;b&gt;tricky&lt;/b&gt;: Review asks it again a day later, then after 3 days and after 7, until it is right at the first try on three of those days. View Event Log, Words shows each word the child was asked, what was typed, and when a tricky word comes back, and prints a practice sheet.</source>
        <translation>Ein Wort, das beim ersten Versuch falsch war, ist &lt;b&gt;schwierig&lt;/b&gt;: Wiederholen fragt es einen Tag später wieder, dann nach 3 und nach 7 Tagen, bis es an dreien dieser Tage gleich richtig ist. Ereignisprotokoll anzeigen, Wörter zeigt jedes gefragte Wort, was getippt wurde und wann ein schwieriges Wort wiederkommt, und druckt ein Übungsblatt.</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Wordlark Options</source>
        <translation>Wordlark-Optionen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Tondateien</translation>
    </message>
    <message>
        <source>Spelling Lists</source>
        <translation>Wörterlisten</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>Ereignisprotokolle</translation>
    </message>
    <message>
        <source>Event Log Reset</source>
        <translation>Protokoll zurücksetzen</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Before a box with a number: how many of the newest entries a reset keeps. Reads: Leave [5] Entries.</extracomment>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Entries to Leave</source>
        <translation>Einträge, die bleiben</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>After the number box: Leave [5] Entries.</extracomment>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Play Startup Sound</source>
        <translation>Startklang</translation>
    </message>
    <message>
        <source>Play Exit Sound</source>
        <translation>Schlussklang</translation>
    </message>
    <message>
        <source>Background Bitmap</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse for Sound Files</source>
        <translation>Ordner für Tondateien wählen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Browse for Spelling Lists</source>
        <translation>Ordner für Wörterlisten wählen</translation>
    </message>
    <message>
        <source>Browse for Event Logs</source>
        <translation>Ordner für Ereignisprotokolle wählen</translation>
    </message>
    <message>
        <source>%1 (no such folder)</source>
        <extracomment>Under a directory field: the folder it names does not exist (yet).</extracomment>
        <translation>%1 (Ordner fehlt)</translation>
    </message>
    <message>
        <source>%1 Folder</source>
        <extracomment>The caption of the folder dialog that Browse opens: &quot;Sound Files Folder&quot;.</extracomment>
        <translation>Ordner für %1</translation>
    </message>
</context>
<context>
    <name>TPageSetupDlg</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papiergröße</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>Papier&amp;größe:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Rand oben</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Rand unten</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Rand links</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rand rechts</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>L&amp;eft:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDlg</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 pages; the first %2 are shown, and all are printed and saved</source>
        <translation>%1 Seiten; die ersten %2 werden gezeigt, gedruckt und gespeichert werden alle</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>No printer is installed.
The pages can be saved as a PDF file instead.</source>
        <translation>Es ist kein Drucker eingerichtet.
Die Seiten können stattdessen als PDF-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Die Seiten konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file &apos;%1&apos; could not be written.
%2</source>
        <translation>Die PDF-Datei „%1“ konnte nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>Saving %1 pages as &apos;%2&apos;…</source>
        <translation>%1 Seiten werden als „%2“ gespeichert …</translation>
    </message>
    <message>
        <source>Saving PDF</source>
        <translation>PDF wird gespeichert</translation>
    </message>
    <message>
        <source>Saved as &apos;%1&apos;</source>
        <translation>Gespeichert als „%1“</translation>
    </message>
</context>
<context>
    <name>TRecordDlg</name>
    <message>
        <source>Record Words</source>
        <translation>Wörter aufnehmen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Recording status</source>
        <translation>Stand der Aufnahme</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Auf&amp;nehmen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Record Words: %1</source>
        <translation>Wörter aufnehmen: %1</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Voice (no recording)</source>
        <translation>Computerstimme (keine Aufnahme)</translation>
    </message>
    <message>
        <source>Voice (recording cannot be played)</source>
        <translation>Computerstimme (Aufnahme nicht abspielbar)</translation>
    </message>
    <message>
        <source>, shares %1 with &quot;%2&quot;</source>
        <translation>, teilt %1 mit „%2“</translation>
    </message>
    <message>
        <source>The sound of &apos;%1&apos; is %2, one of Wordlark&apos;s own sounds, which the program plays itself.

Record &apos;%1&apos; and replace it?</source>
        <translation>Die Tondatei von „%1“ ist %2, eine der eigenen Tondateien von Wordlark, die das Programm selbst abspielt.

„%1“ aufnehmen und sie ersetzen?</translation>
    </message>
    <message>
        <source>Opening the input for &apos;%1&apos;...</source>
        <translation>Eingang für „%1“ wird geöffnet …</translation>
    </message>
    <message>
        <source>

Nothing was recorded.</source>
        <translation>

Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2 s of %3 s</source>
        <translation>Aufnahme von „%1“: %2 s von %3 s</translation>
    </message>
    <message>
        <source>No sound arrived from the input device for 2 seconds.
Check that a microphone is plugged in.

Nothing was saved.</source>
        <translation>Vom Eingabegerät kam 2 Sekunden lang kein Ton.
Prüfen Sie, ob ein Mikrofon angeschlossen ist.

Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The sound server did not answer.

Nothing was recorded.</source>
        <translation>Der Tonserver hat nicht geantwortet.

Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>The take of &apos;%1&apos; was discarded.</source>
        <translation>Die Aufnahme von „%1“ wurde verworfen.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The input device delivered only silence.
Check that a microphone is plugged in and not muted.

Nothing was saved.</source>
        <translation>Vom Eingabegerät kam nur Stille.
Prüfen Sie, ob ein Mikrofon angeschlossen und nicht stummgeschaltet ist.

Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The recording was too quiet to use: nothing in it reached %1 dB.
Speak closer to the microphone or turn its level up.

Nothing was saved.</source>
        <translation>Die Aufnahme war zu leise: Nichts darin erreichte %1 dB.
Sprechen Sie näher am Mikrofon oder stellen Sie den Pegel höher.

Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Error in Writing File: %1</source>
        <translation>Fehler beim Schreiben der Datei: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2 s).</source>
        <translation>%1 gespeichert (%2 s).</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Voice (cannot be recorded)</source>
        <translation>Computerstimme (nicht aufnehmbar)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be recorded: its sound file name would hold a &apos;/&apos; or a control character.
The test says it with the voice.</source>
        <translation>„%1“ kann nicht aufgenommen werden: Der Name seiner Tondatei enthielte ein „/“ oder ein Steuerzeichen.
Im Test spricht die Computerstimme das Wort.</translation>
    </message>
</context>
<context>
    <name>TScoreDlg</name>
    <message>
        <source>Your Score</source>
        <translation>Dein Ergebnis</translation>
    </message>
    <message>
        <source>Test Completed !</source>
        <translation>Test geschafft!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Practise missed words</source>
        <translation>&amp;Fehlerwörter üben</translation>
    </message>
    <message>
        <source>Your Score Is:</source>
        <translation>Dein Ergebnis:</translation>
    </message>
</context>
<context>
    <name>TSetupDlg</name>
    <message>
        <source>Wordlark Setup</source>
        <translation>Wordlark – Test vorbereiten</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Spelling List:</source>
        <translation>Wörterliste:</translation>
    </message>
    <message>
        <source>Spelling Lists</source>
        <translation>Wörterlisten</translation>
    </message>
    <message>
        <source>Double click a spelling list to select it.</source>
        <translation>Doppelklick wählt eine Wörterliste.</translation>
    </message>
    <message>
        <source>Wordlark has no log for &apos;%1&apos; yet. Add %1 as a new child?</source>
        <translation>Wordlark hat noch kein Protokoll für „%1“. %1 als neues Kind hinzufügen?</translation>
    </message>
    <message>
        <source>Error in opening log file: %1</source>
        <translation>Fehler beim Öffnen der Protokolldatei: %1</translation>
    </message>
</context>
<context>
    <name>TSpellDlg</name>
    <message>
        <source>Wordlark - Taking Test</source>
        <translation>Wordlark – Test läuft</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Spell the word:</source>
        <translation>Schreib das Wort:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Repeat the word</source>
        <translation>Wort noch mal anhören</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>button picture</comment>
        <extracomment>The caption on the Repeat button&apos;s picture: a short word or two, about 30 pixels wide.</extracomment>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Caps Lock is on</source>
        <translation>Die Feststelltaste ist an</translation>
    </message>
</context>
<context>
    <name>TSpellWindow</name>
    <message>
        <source>Wordlark</source>
        <translation>Wordlark</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Print Setup</source>
        <translation>&amp;Druckeinstellungen</translation>
    </message>
    <message>
        <source>Print &amp;Spelling List</source>
        <translation>&amp;Wörterliste drucken</translation>
    </message>
    <message>
        <source>Print &amp;Event Log</source>
        <translation>&amp;Ereignisprotokoll drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>&amp;Test machen</translation>
    </message>
    <message>
        <source>&amp;Create Spelling List</source>
        <translation>Wörterliste &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;View/Edit Spelling List</source>
        <translation>Wörterliste an&amp;sehen/bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Spelling List</source>
        <translation>Wörterliste &amp;löschen</translation>
    </message>
    <message>
        <source>Record &amp;Words</source>
        <translation>&amp;Wörter aufnehmen</translation>
    </message>
    <message>
        <source>View Event &amp;Log</source>
        <translation>Ereignisprotokoll a&amp;nzeigen</translation>
    </message>
    <message>
        <source>&amp;Reset Event Log</source>
        <translation>Ereignisprotokoll &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Open Data Folder</source>
        <translation>&amp;Datenordner öffnen</translation>
    </message>
</context>
<context>
    <name>TUserDlg</name>
    <message>
        <source>Input User Name</source>
        <translation>Benutzername eingeben</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
</context>
<context>
    <name>TViewEditDlg</name>
    <message>
        <source>View/Edit Spelling List</source>
        <translation>Wörterliste ansehen/bearbeiten</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Double click a word to edit that word or &apos;cancel&apos; to abort.</source>
        <translation>Klicken Sie doppelt auf ein Wort, um es zu ändern, oder auf Abbrechen.</translation>
    </message>
    <message>
        <source>View/Edit List: %1</source>
        <translation>Liste ansehen/bearbeiten: %1</translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has been changed or deleted by another program since it was opened here.

Yes: replace it with the words shown here.
No: leave the file as it is and go back to the words.</source>
        <translation>Die Wörterliste „%1“ wurde, seit sie hier geöffnet wurde, von einem anderen Programm geändert oder gelöscht.

Ja: Die Liste durch die hier gezeigten Wörter ersetzen.
Nein: Die Datei so lassen, wie sie ist, und zurück zu den Wörtern.</translation>
    </message>
    <message>
        <source>Error in Writing File: %1</source>
        <translation>Fehler beim Schreiben der Datei: %1</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add a word after the selected one (Insert)</source>
        <translation>Ein Wort nach dem gewählten einfügen (Einfg)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected word (Delete)</source>
        <translation>Das gewählte Wort entfernen (Entf)</translation>
    </message>
</context>
<context>
    <name>TViewLogDlg</name>
    <message>
        <source>View Event Log</source>
        <translation>Ereignisprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Words…</source>
        <translation>&amp;Wörter…</translation>
    </message>
</context>
<context>
    <name>TWordReportDlg</name>
    <message>
        <source>Word Report: %1</source>
        <translation>Wörterbericht: %1</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Lines of the word record that could not be read are left out: %1.</source>
        <translation>Zeilen der Wörteraufzeichnung, die nicht lesbar waren, sind weggelassen: %1.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>Practice &amp;sheet</source>
        <translation>Übungs&amp;blatt</translation>
    </message>
    <message>
        <source>%1 - words</source>
        <extracomment>The name Save as PDF offers for a child&apos;s word report, before &quot;.pdf&quot;.</extracomment>
        <translation>%1 - Wörter</translation>
    </message>
    <message>
        <source>Print Word Report: %1</source>
        <translation>Wörterbericht drucken: %1</translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>Word #%1 of %2</source>
        <extracomment>Above the answer box during a test: which word this is, of how many.</extracomment>
        <translation>Wort %1 von %2</translation>
    </message>
    <message>
        <source>Not quite. Try again (%1 of %2)</source>
        <extracomment>Under the answer box after a miss: the try that comes now, of three.</extracomment>
        <translation>Noch nicht ganz. Versuch es noch mal (%1 von %2)</translation>
    </message>
    <message>
        <source>Check your capital letters.</source>
        <translation>Achte auf die Groß- und Kleinschreibung.</translation>
    </message>
</context>
<context>
    <name>Warn</name>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
</context>
<context>
    <name>WordReport</name>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Right first time</source>
        <translation>Gleich richtig</translation>
    </message>
    <message>
        <source>Last misspellings</source>
        <translation>Letzte Fehler</translation>
    </message>
    <message>
        <source>Tricky: due</source>
        <translation>Schwierig: fällig</translation>
    </message>
    <message>
        <source>Tricky: back on %1</source>
        <extracomment>A tricky word that comes back for review on the date given.</extracomment>
        <translation>Schwierig: wieder am %1</translation>
    </message>
    <message>
        <source>Learnt</source>
        <translation>Gelernt</translation>
    </message>
    <message>
        <source>Never missed</source>
        <translation>Nie falsch</translation>
    </message>
    <message>
        <source>Words asked: %1. Tricky and due: %2. Tricky and waiting: %3. Learnt: %4.</source>
        <translation>Gefragte Wörter: %1. Schwierig und fällig: %2. Schwierig und wartend: %3. Gelernt: %4.</translation>
    </message>
</context>
<context>
    <name>WordReportDocument</name>
    <message>
        <source>Word report: %1</source>
        <translation>Wörterbericht: %1</translation>
    </message>
    <message>
        <source>Practice sheet: %1</source>
        <translation>Übungsblatt: %1</translation>
    </message>
    <message>
        <source>%1 has no words recorded yet.</source>
        <translation>Für %1 sind noch keine Wörter aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 has no tricky words to practise.</source>
        <translation>%1 hat keine schwierigen Wörter zu üben.</translation>
    </message>
    <message>
        <source>look, say, cover, write, check</source>
        <extracomment>The steps of copying a word from memory, printed above the lines to write it on.</extracomment>
        <translation>ansehen, sagen, abdecken, schreiben, prüfen</translation>
    </message>
</context>
<context>
    <name>wl::TSpellWindow</name>
    <message>
        <source>Unable to open &apos;WORDLARK.BMP&apos;</source>
        <translation>„WORDLARK.BMP“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>FILE ERROR</source>
        <translation>DATEIFEHLER</translation>
    </message>
    <message>
        <source>Error in opening WORDLARK.INI
Wordlark will recreate file.
Check &apos;Options&apos; to set your
directories and/or options.</source>
        <translation>Fehler beim Öffnen von WORDLARK.INI
Wordlark legt die Datei neu an.
Prüfen Sie unter „Optionen“
Ihre Ordner und Einstellungen.</translation>
    </message>
    <message>
        <source>Error in writing WORDLARK.INI
The settings of this run could not be saved.</source>
        <translation>Fehler beim Schreiben von WORDLARK.INI
Die Einstellungen dieser Sitzung konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>
Delete Spelling List &apos;%1&apos;
and all associated sound files?</source>
        <translation>
Wörterliste „%1“
und alle zugehörigen Tondateien löschen?</translation>
    </message>
    <message>
        <source>
Delete Spelling List &apos;%1&apos;?</source>
        <translation>
Wörterliste „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete Spelling List</source>
        <translation>Wörterliste löschen</translation>
    </message>
    <message>
        <source>Unable to delete the spelling list file &apos;%1&apos;.
Check that its directory can be written.</source>
        <translation>Die Datei der Wörterliste „%1“ kann nicht gelöscht werden.
Prüfen Sie, ob in ihren Ordner geschrieben werden darf.</translation>
    </message>
    <message>
        <source>Unable to delete these sound files:
%1</source>
        <translation>Diese Tondateien können nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>These sound files were kept:</source>
        <translation>Diese Tondateien bleiben erhalten:</translation>
    </message>
    <message>
        <source>
%1 (one of Wordlark&apos;s own sounds)</source>
        <translation>
%1 (eine der eigenen Tondateien von Wordlark)</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Error in Opening File: %1</source>
        <translation>Fehler beim Öffnen der Datei: %1</translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; is too large to edit here (%2 KB).</source>
        <translation>Die Wörterliste „%1“ ist zu groß, um sie hier zu bearbeiten (%2 KB).</translation>
    </message>
    <message>
        <source>View/Edit Spelling List</source>
        <translation>Wörterliste ansehen/bearbeiten</translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has no words to test.
Add some words with &apos;View/Edit Spelling List&apos;.</source>
        <translation>Die Wörterliste „%1“ hat keine Wörter für einen Test.
Fügen Sie mit „Wörterliste ansehen/bearbeiten“ Wörter hinzu.</translation>
    </message>
    <message>
        <source>Take Test</source>
        <translation>Test machen</translation>
    </message>
    <message>
        <source>
The Correct Spelling Is:

%1</source>
        <translation>
So schreibt man das Wort richtig:

%1</translation>
    </message>
    <message>
        <source>Correct Spelling</source>
        <translation>Richtige Schreibweise</translation>
    </message>
    <message>
        <source>Unable to delete the event log &apos;%1&apos;.
Check that its directory can be written.</source>
        <translation>Das Ereignisprotokoll „%1“ kann nicht gelöscht werden.
Prüfen Sie, ob in seinen Ordner geschrieben werden darf.</translation>
    </message>
    <message>
        <source>Error in opening log file:  &apos;%1&apos;
Check the path under menu item &apos;Options&apos;</source>
        <translation>Fehler beim Öffnen der Protokolldatei: „%1“
Prüfen Sie den Pfad unter dem Menüpunkt „Optionen“.</translation>
    </message>
    <message>
        <source>Error in writing log file:  &apos;%1&apos;
The log has been left as it was.
Check that its directory can be written and has room.</source>
        <translation>Fehler beim Schreiben der Protokolldatei: „%1“
Das Protokoll ist unverändert geblieben.
Prüfen Sie, ob in seinen Ordner geschrieben werden darf und genug Platz frei ist.</translation>
    </message>
    <message>
        <source>Error in opening log file: %1</source>
        <translation>Fehler beim Öffnen der Protokolldatei: %1</translation>
    </message>
    <message>
        <source>The event log &apos;%1&apos; is too large to show here (%2 KB).</source>
        <translation>Das Ereignisprotokoll „%1“ ist zu groß, um es hier anzuzeigen (%2 KB).</translation>
    </message>
    <message>
        <source>View Event Log</source>
        <translation>Ereignisprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Error in writing log file.
The disk may be full; this score was not kept.</source>
        <translation>Fehler beim Schreiben der Protokolldatei.
Vielleicht ist der Datenträger voll; dieses Ergebnis wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>This score was not kept.</source>
        <translation>Dieses Ergebnis wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has no words to record.
Add some words with &apos;View/Edit Spelling List&apos;.</source>
        <translation>Die Wörterliste „%1“ hat keine Wörter zum Aufnehmen.
Fügen Sie mit „Wörterliste ansehen/bearbeiten“ Wörter hinzu.</translation>
    </message>
    <message>
        <source>Record Words</source>
        <translation>Wörter aufnehmen</translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has no words to print.
Add some words with &apos;View/Edit Spelling List&apos;.</source>
        <translation>Die Wörterliste „%1“ hat keine Wörter zum Drucken.
Fügen Sie mit „Wörterliste ansehen/bearbeiten“ Wörter hinzu.</translation>
    </message>
    <message>
        <source>Print Spelling List</source>
        <translation>Wörterliste drucken</translation>
    </message>
    <message>
        <source>&amp;Word list</source>
        <translation>&amp;Wörterliste</translation>
    </message>
    <message>
        <source>&amp;Test sheet</source>
        <translation>&amp;Testblatt</translation>
    </message>
    <message>
        <source>Print Spelling List: %1</source>
        <translation>Wörterliste drucken: %1</translation>
    </message>
    <message>
        <source>Print Event Log</source>
        <translation>Ereignisprotokoll drucken</translation>
    </message>
    <message>
        <source>&amp;Event log</source>
        <translation>&amp;Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Print Event Log: %1</source>
        <translation>Ereignisprotokoll drucken: %1</translation>
    </message>
    <message>
        <source>
%1 (a word of the list &apos;%2&apos; uses it)</source>
        <translation>
%1 (ein Wort der Liste „%2“ verwendet sie)</translation>
    </message>
    <message>
        <source>
%1 (the list &apos;%2&apos; could not be read, so it may use it)</source>
        <translation>
%1 (die Liste „%2“ konnte nicht gelesen werden und verwendet sie vielleicht)</translation>
    </message>
    <message>
        <source>Remove all of %1&apos;s scores?</source>
        <translation>Alle Ergebnisse von %1 entfernen?</translation>
    </message>
    <message>
        <source>%1&apos;s log has no scores: there is nothing to remove.</source>
        <translation>Das Protokoll von %1 enthält keine Ergebnisse: Es gibt nichts zu entfernen.</translation>
    </message>
    <message>
        <source>%1&apos;s log has only 1 score: there is nothing to remove.</source>
        <translation>Das Protokoll von %1 enthält nur 1 Ergebnis: Es gibt nichts zu entfernen.</translation>
    </message>
    <message>
        <source>%1&apos;s log has only %2 scores: there is nothing to remove.</source>
        <translation>Das Protokoll von %1 enthält nur %2 Ergebnisse: Es gibt nichts zu entfernen.</translation>
    </message>
    <message>
        <source>Keep the newest %1 of %2&apos;s %3 scores and remove the rest?</source>
        <translation>Die neuesten %1 der %3 Ergebnisse von %2 behalten und den Rest entfernen?</translation>
    </message>
    <message>
        <source>Reset Event Log</source>
        <translation>Ereignisprotokoll zurücksetzen</translation>
    </message>
    <message>
        <source>Error in opening log file: %1
This score was not kept.</source>
        <translation>Fehler beim Öffnen der Protokolldatei: %1
Dieses Ergebnis wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The data folder could not be shown on the desktop. It is:
%1</source>
        <translation>Der Datenordner konnte auf dem Desktop nicht gezeigt werden. Er ist:
%1</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>Datenordner öffnen</translation>
    </message>
    <message>
        <source>Word Report</source>
        <translation>Wörterbericht</translation>
    </message>
    <message>
        <source>The word record &apos;%1&apos; is too large to show here (more than %2 MB).</source>
        <translation>Die Wörteraufzeichnung „%1“ ist zu groß, um sie hier zu zeigen (mehr als %2 MB).</translation>
    </message>
    <message>
        <source>No words have been recorded for %1 yet.
Each test, practice and review records the words it asks.</source>
        <translation>Für %1 sind noch keine Wörter aufgezeichnet.
Jeder Test, jede Übung und jede Wiederholung zeichnet die gefragten Wörter auf.</translation>
    </message>
    <message>
        <source>Error in opening the word record: %1</source>
        <translation>Fehler beim Öffnen der Wörteraufzeichnung: %1</translation>
    </message>
    <message>
        <source>Error in writing the word record: %1
The disk may be full.</source>
        <translation>Fehler beim Schreiben der Wörteraufzeichnung: %1
Der Datenträger ist vielleicht voll.</translation>
    </message>
    <message>
        <source>The words of this round were not kept.</source>
        <translation>Die Wörter dieser Runde wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>word list</source>
        <extracomment>The end of a PDF file&apos;s name: &quot;week1 - word list.pdf&quot;.</extracomment>
        <translation>Wörterliste</translation>
    </message>
    <message>
        <source>test sheet</source>
        <extracomment>The end of a PDF file&apos;s name: &quot;week1 - test sheet.pdf&quot;.</extracomment>
        <translation>Testblatt</translation>
    </message>
    <message>
        <source>log</source>
        <extracomment>The end of a PDF file&apos;s name: &quot;Sam - log.pdf&quot;.</extracomment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>%1 has no words to review today.
The next word comes back on %2.</source>
        <translation>%1 hat heute keine Wörter zu wiederholen.
Das nächste Wort kommt am %2 wieder.</translation>
    </message>
    <message>
        <source>%1 has no tricky words yet.
A word missed at its first try in a test comes back here a day later.</source>
        <translation>%1 hat noch keine schwierigen Wörter.
Ein Wort, das im Test beim ersten Versuch falsch war, kommt hier einen Tag später wieder.</translation>
    </message>
    <message>
        <source>Stop the test? Your answers so far will not be kept.</source>
        <translation>Den Test beenden? Deine bisherigen Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Stop the Test</source>
        <translation>Test beenden</translation>
    </message>
</context>
</TS>
