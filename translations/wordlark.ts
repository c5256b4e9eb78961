<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>&apos;%1&apos; is not a file but a device, a pipe or a folder, and is left as it is.</source>
        <extracomment>Why a file was not saved: its name is taken by something that is no file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;wordlark --help&apos; for more.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use either --data-dir or --user-data, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give --data-dir only once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Unable to open the data folder &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder &apos;%1&apos; is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the data folder &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample files installed with Wordlark are missing, so the data folder &apos;%1&apos; cannot be set up. Reinstall Wordlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the sample files to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the folder &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the settings file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLogDocument</name>
    <message>
        <source>Event log: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores over time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>&apos;%1&apos; is in use by another Wordlark.
Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File in Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a lock file of Wordlark&apos;s, so &apos;%2&apos; cannot be changed.
Remove it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogViewText</name>
    <message>
        <source>No scores yet for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average score for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameRules</name>
    <message>
        <source>A user name cannot contain a blank.
Please type the name as one word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user name cannot contain &apos;/&apos; or &apos;\&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user name cannot begin with &apos;.&apos;, as its log file would be hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user name cannot contain a control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name for the spelling list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spelling list name cannot contain &apos;/&apos; or &apos;\&apos;, as it names a file in the spelling list directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spelling list name cannot contain &apos;..&apos;, as it names a file in the spelling list directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spelling list name cannot begin with &apos;.&apos;, as its file would be hidden and never shown among the spelling lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spelling list name cannot contain a control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spelling list name cannot contain a blank, as the event log separates its fields with blanks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The title of every page after the first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PulseCapture</name>
    <message>
        <source>The sound system could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound server could be reached (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server refused a recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no input device to record from (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound library (libpulse) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealHost</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellingListDocument</name>
    <message>
        <source>Spelling list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling test: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Where the child writes a name on the test sheet, before a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Where the child writes the day&apos;s date on the test sheet, before a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About Wordlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Spelling Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 · Licence: GPL 3 or later</source>
        <extracomment>The About box&apos;s last line: the version number, then the licence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCreateDlg</name>
    <message>
        <source>Create Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE CREATION ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That spelling list already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete the empty file &apos;%1&apos; made to try the name.
Delete it, or it stands as an empty spelling list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These lines are longer than %1 letters:
%2
Shorten them or split them into two lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the spelling list file &apos;%1&apos;:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the spelling list file &apos;%1&apos;:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The part written could not be deleted either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in the words of a text file: one a line, or separated by commas, semicolons or tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Opening File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large to import (%2 KB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (longer than %2 letters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (holds a control character)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>These entries were not taken as words:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeleteDlg</name>
    <message>
        <source>Delete Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List to Delete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sound Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List to Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditWordDlg</name>
    <message>
        <source>Edit Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Word:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpDlg</name>
    <message>
        <source>Wordlark Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordlark helps a child learn to spell. It says each word of a spelling list, the child types it, and the score goes into the child&apos;s log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists and recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &lt;b&gt;spelling list&lt;/b&gt; is a file of words, one on each line. Make one with Utilities, Create Spelling List, and change it with View/Edit Spelling List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &lt;b&gt;recording&lt;/b&gt; is a sound file of a word being said, made with Utilities, Record Words. A word with no recording is said by the computer&apos;s voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children and logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &lt;b&gt;child&lt;/b&gt; is the name chosen or typed when a test starts. Each child has a &lt;b&gt;log&lt;/b&gt;: a line for every test taken, with the list, the score, the date and the time. Utilities, View Event Log shows it, with the average; Reset Event Log keeps only the newest entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Take Test, pick the child&apos;s name and a list, and press OK. Wordlark says each word: type it and press Enter. Press Repeat to hear the word again. A word spelt wrongly can be tried three times, and then its right spelling is shown. At the end the score is shown, and the words missed can be practised once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the files are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything Wordlark keeps is in its data folder, with the settings in wordlark.ini:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folders below are set in Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling lists:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event logs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help, Open Data Folder shows the data folder on the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt + a letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu, button or box whose name has that letter underlined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift + Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next or the previous control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK, or the button that has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: closes a dialog and changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in a list, or scroll a page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses the button, or ticks the box, that has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word missed at its first try is &lt;b&gt;tricky&lt;/b&gt;: Review asks it again a day later, then after 3 days and after 7, until it is right at the first try on three of those days. View Event Log, Words shows each word the child was asked, what was typed, and when a tricky word comes back, and prints a practice sheet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Wordlark Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Log Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Before a box with a number: how many of the newest entries a reset keeps. Reads: Leave [5] Entries.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries to Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>After the number box: Leave [5] Entries.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Startup Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Exit Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for Sound Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for Spelling Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for Event Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no such folder)</source>
        <extracomment>Under a directory field: the folder it names does not exist (yet).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Folder</source>
        <extracomment>The caption of the folder dialog that Browse opens: &quot;Sound Files Folder&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageSetupDlg</name>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;eft:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDlg</name>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages; the first %2 are shown, and all are printed and saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.
The pages can be saved as a PDF file instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file &apos;%1&apos; could not be written.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 pages as &apos;%2&apos;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordDlg</name>
    <message>
        <source>Record Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Words: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice (no recording)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice (recording cannot be played)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, shares %1 with &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound of &apos;%1&apos; is %2, one of Wordlark&apos;s own sounds, which the program plays itself.

Record &apos;%1&apos; and replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the input for &apos;%1&apos;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Nothing was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2 s of %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound arrived from the input device for 2 seconds.
Check that a microphone is plugged in.

Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server did not answer.

Nothing was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The take of &apos;%1&apos; was discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input device delivered only silence.
Check that a microphone is plugged in and not muted.

Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording was too quiet to use: nothing in it reached %1 dB.
Speak closer to the microphone or turn its level up.

Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Writing File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 (%2 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice (cannot be recorded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be recorded: its sound file name would hold a &apos;/&apos; or a control character.
The test says it with the voice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScoreDlg</name>
    <message>
        <source>Your Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Completed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practise missed words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Score Is:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetupDlg</name>
    <message>
        <source>Wordlark Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click a spelling list to select it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordlark has no log for &apos;%1&apos; yet. Add %1 as a new child?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in opening log file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpellDlg</name>
    <message>
        <source>Wordlark - Taking Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell the word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>button picture</comment>
        <extracomment>The caption on the Repeat button&apos;s picture: a short word or two, about 30 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock is on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpellWindow</name>
    <message>
        <source>Wordlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View/Edit Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Event &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Data Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserDlg</name>
    <message>
        <source>Input User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewEditDlg</name>
    <message>
        <source>View/Edit Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click a word to edit that word or &apos;cancel&apos; to abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Edit List: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has been changed or deleted by another program since it was opened here.

Yes: replace it with the words shown here.
No: leave the file as it is and go back to the words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Writing File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a word after the selected one (Insert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected word (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewLogDlg</name>
    <message>
        <source>View Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Words…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWordReportDlg</name>
    <message>
        <source>Word Report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines of the word record that could not be read are left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice &amp;sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - words</source>
        <extracomment>The name Save as PDF offers for a child&apos;s word report, before &quot;.pdf&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Word Report: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>Word #%1 of %2</source>
        <extracomment>Above the answer box during a test: which word this is, of how many.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not quite. Try again (%1 of %2)</source>
        <extracomment>Under the answer box after a miss: the try that comes now, of three.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your capital letters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warn</name>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordReport</name>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right first time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last misspellings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricky: due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricky: back on %1</source>
        <extracomment>A tricky word that comes back for review on the date given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words asked: %1. Tricky and due: %2. Tricky and waiting: %3. Learnt: %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordReportDocument</name>
    <message>
        <source>Word report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no words recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no tricky words to practise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look, say, cover, write, check</source>
        <extracomment>The steps of copying a word from memory, printed above the lines to write it on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wl::TSpellWindow</name>
    <message>
        <source>Unable to open &apos;WORDLARK.BMP&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in opening WORDLARK.INI
Wordlark will recreate file.
Check &apos;Options&apos; to set your
directories and/or options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing WORDLARK.INI
The settings of this run could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Delete Spelling List &apos;%1&apos;
and all associated sound files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Delete Spelling List &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete the spelling list file &apos;%1&apos;.
Check that its directory can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete these sound files:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These sound files were kept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%1 (one of Wordlark&apos;s own sounds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Opening File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; is too large to edit here (%2 KB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Edit Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has no words to test.
Add some words with &apos;View/Edit Spelling List&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The Correct Spelling Is:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete the event log &apos;%1&apos;.
Check that its directory can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in opening log file:  &apos;%1&apos;
Check the path under menu item &apos;Options&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing log file:  &apos;%1&apos;
The log has been left as it was.
Check that its directory can be written and has room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in opening log file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event log &apos;%1&apos; is too large to show here (%2 KB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing log file.
The disk may be full; this score was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This score was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has no words to record.
Add some words with &apos;View/Edit Spelling List&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling list &apos;%1&apos; has no words to print.
Add some words with &apos;View/Edit Spelling List&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Spelling List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Spelling List: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Event log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Event Log: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%1 (a word of the list &apos;%2&apos; uses it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%1 (the list &apos;%2&apos; could not be read, so it may use it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all of %1&apos;s scores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s log has no scores: there is nothing to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s log has only 1 score: there is nothing to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s log has only %2 scores: there is nothing to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the newest %1 of %2&apos;s %3 scores and remove the rest?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in opening log file: %1
This score was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder could not be shown on the desktop. It is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word record &apos;%1&apos; is too large to show here (more than %2 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No words have been recorded for %1 yet.
Each test, practice and review records the words it asks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in opening the word record: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing the word record: %1
The disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words of this round were not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>word list</source>
        <extracomment>The end of a PDF file&apos;s name: &quot;week1 - word list.pdf&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>test sheet</source>
        <extracomment>The end of a PDF file&apos;s name: &quot;week1 - test sheet.pdf&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log</source>
        <extracomment>The end of a PDF file&apos;s name: &quot;Sam - log.pdf&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no words to review today.
The next word comes back on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no tricky words yet.
A word missed at its first try in a test comes back here a day later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the test? Your answers so far will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
