<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActionBar</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>AnswerPreview</name>
    <message>
        <source>What respondents see</source>
        <translation>Was die Befragten sehen</translation>
    </message>
    <message>
        <source>Long answer text</source>
        <translation>Lange Antwort</translation>
    </message>
    <message>
        <source>A number</source>
        <translation>Eine Zahl</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Short answer text</source>
        <translation>Kurze Antwort</translation>
    </message>
    <message>
        <source>Five circles numbered 1 to 5, one to pick</source>
        <translation>Fünf Kreise mit den Zahlen 1 bis 5, einer ist zu wählen</translation>
    </message>
    <message>
        <source>A text box of several lines</source>
        <translation>Ein mehrzeiliges Textfeld</translation>
    </message>
    <message>
        <source>A one-line field: %1</source>
        <translation>Ein einzeiliges Feld: %1</translation>
    </message>
    <message>
        <source>dd</source>
        <comment>the day in a date field&apos;s hint</comment>
        <translation>TT</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>the month in a date field&apos;s hint</comment>
        <translation>MM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <comment>the year in a date field&apos;s hint</comment>
        <translation>JJJJ</translation>
    </message>
    <message>
        <source>A date field: %1</source>
        <translation>Ein Datumsfeld: %1</translation>
    </message>
</context>
<context>
    <name>ApiResult</name>
    <message>
        <source>The request was not sent.</source>
        <translation>Die Anfrage wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Der Server hat zu lange nicht geantwortet.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1).</source>
        <translation>Der Server hat mit einem Fehler geantwortet (%1).</translation>
    </message>
    <message>
        <source>The server sent a reply that can&apos;t be read.</source>
        <translation>Die Antwort des Servers lässt sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>Vellora is waiting for the server. Please try again once it has answered.</source>
        <translation>Vellora wartet auf den Server. Bitte versuchen Sie es noch einmal, sobald er geantwortet hat.</translation>
    </message>
</context>
<context>
    <name>ChangedThereBar</name>
    <message>
        <source>Changed on the service</source>
        <translation>Im Dienst geändert</translation>
    </message>
    <message>
        <source>Use theirs</source>
        <translation>Fassung des Dienstes nehmen</translation>
    </message>
    <message>
        <source>Take the service&apos;s version of what changed there</source>
        <translation>Die Fassung des Dienstes für das dort Geänderte übernehmen</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine Fassung behalten</translation>
    </message>
    <message>
        <source>Keep your version; saving replaces the service&apos;s</source>
        <translation>Ihre Fassung behalten; beim Speichern ersetzt sie die des Dienstes</translation>
    </message>
    <message>
        <source>Changed on the service while you changed it here: %1.</source>
        <translation>Im Dienst geändert, während Sie es hier geändert haben: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ChangesTaken</name>
    <message>
        <source>the title</source>
        <translation>den Titel</translation>
    </message>
    <message>
        <source>the description</source>
        <translation>die Beschreibung</translation>
    </message>
    <message>
        <source>question %1 added</source>
        <translation>Frage %1 hinzugefügt</translation>
    </message>
    <message>
        <source>question %1&apos;s text</source>
        <translation>den Text von Frage %1</translation>
    </message>
    <message>
        <source>question %1 required</source>
        <translation>Frage %1 erforderlich</translation>
    </message>
    <message>
        <source>question %1 not required</source>
        <translation>Frage %1 nicht erforderlich</translation>
    </message>
    <message>
        <source>question %1&apos;s type</source>
        <translation>den Typ von Frage %1</translation>
    </message>
    <message>
        <source>question %1&apos;s options</source>
        <translation>die Optionen von Frage %1</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>„%1“ entfernt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desktop client for Tovrane forms: edit and publish your forms and read their responses.
The environment variable TOVRANE_API sets the service base URL.</source>
        <translation>Desktop-Programm für Tovrane-Formulare: Formulare bearbeiten, veröffentlichen und ihre Antworten lesen.
Die Umgebungsvariable TOVRANE_API legt die Basis-URL des Dienstes fest.</translation>
    </message>
    <message>
        <source>Show Vellora in language CODE (e.g. de, ar) for this run instead of the desktop&apos;s language.</source>
        <translation>Vellora bei diesem Start in der Sprache CODE (z. B. de, ar) statt in der Sprache des Desktops zeigen.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Vellora has no translation for &apos;%1&apos;; it stays in English.</source>
        <translation>Für „%1“ gibt es keine Übersetzung von Vellora; es bleibt bei Englisch.</translation>
    </message>
    <message>
        <source>Run &apos;vellora --help&apos; for the options.</source>
        <translation>„vellora --help“ zeigt die Optionen.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>type change</source>
        <translation>Typänderung</translation>
    </message>
    <message>
        <source>Required change</source>
        <translation>Änderung an „Pflichtfrage“</translation>
    </message>
    <message>
        <source>removing a question</source>
        <translation>Entfernen einer Frage</translation>
    </message>
    <message>
        <source>moving a question</source>
        <translation>Verschieben einer Frage</translation>
    </message>
</context>
<context>
    <name>DraftStore</name>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>EditorHeader</name>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Form status</source>
        <translation>Formularstatus</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The service can&apos;t be reached. Your changes are kept and will be saved when it is back.</source>
        <translation>Der Dienst ist nicht erreichbar. Ihre Änderungen bleiben erhalten und werden gespeichert, sobald er wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>Save status</source>
        <translation>Speicherstatus</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Public link</source>
        <translation>Öffentlicher Link</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>Zurückziehen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Form title</source>
        <translation>Formulartitel</translation>
    </message>
</context>
<context>
    <name>EditorHistory</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>EditorPane</name>
    <message>
        <source>Save changes</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Couldn&apos;t open this form. Check your connection and try again.</source>
        <translation>Dieses Formular konnte nicht geöffnet werden. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The service can&apos;t be reached; check your connection and try again.</source>
        <translation>Der Dienst ist nicht erreichbar; prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Beschreibung (optional)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>+ Add question</source>
        <translation>+ Frage hinzufügen</translation>
    </message>
    <message>
        <source>Select a form on the left, or create a new one.</source>
        <translation>Wählen Sie links ein Formular aus oder erstellen Sie ein neues.</translation>
    </message>
    <message>
        <source>Wait until the save has finished</source>
        <translation>Warten Sie, bis das Speichern abgeschlossen ist</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in form</source>
        <translation>Im Formular suchen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>FormActions</name>
    <message>
        <source>Couldn&apos;t create the form.</source>
        <translation>Das Formular konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Untitled form</source>
        <translation>Unbenanntes Formular</translation>
    </message>
    <message>
        <source>Unpublish “%1”? Its link stops taking responses.</source>
        <translation>„%1“ zurückziehen? Sein Link nimmt dann keine Antworten mehr an.</translation>
    </message>
    <message>
        <source>Delete “%1”? It has no responses.</source>
        <translation>„%1“ löschen? Es hat keine Antworten.</translation>
    </message>
    <message numerus="yes">
        <source>Delete “%1” and its %n response?</source>
        <translation>
            <numerusform>„%1“ und seine %n Antwort löschen?</numerusform>
            <numerusform>„%1“ und seine %n Antworten löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete “%1” and its %n responses?</source>
        <translation>
            <numerusform>„%1“ und seine %n Antwort löschen?</numerusform>
            <numerusform>„%1“ und seine %n Antworten löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the form.</source>
        <translation>Das Formular konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>Couldn&apos;t duplicate the form.</source>
        <translation>Das Formular konnte nicht dupliziert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t duplicate the form. An empty copy named “%1” was left.</source>
        <translation>Das Formular konnte nicht dupliziert werden. Eine leere Kopie namens „%1“ ist zurückgeblieben.</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Deleted “%1”. Select a form on the left, or create a new one.</source>
        <translation>„%1“ wurde gelöscht. Wählen Sie links ein Formular aus oder erstellen Sie ein neues.</translation>
    </message>
    <message>
        <source>Duplicated as “%1”</source>
        <translation>Dupliziert als „%1“</translation>
    </message>
</context>
<context>
    <name>FormContent</name>
    <message>
        <source>Option 1</source>
        <translation>Option 1</translation>
    </message>
</context>
<context>
    <name>FormDrafts</name>
    <message>
        <source>Couldn&apos;t keep a copy of your unsaved changes on this computer: %1</source>
        <translation>Ihre ungespeicherten Änderungen konnten auf diesem Computer nicht zwischengespeichert werden: %1</translation>
    </message>
    <message>
        <source>Unsaved changes restored. Save to keep them.</source>
        <translation>Ungespeicherte Änderungen wiederhergestellt. Speichern Sie, um sie zu behalten.</translation>
    </message>
    <message>
        <source>The unsaved changes kept for this form couldn&apos;t be read, and the file couldn&apos;t be moved aside. It stays at:
%1</source>
        <translation>Die für dieses Formular aufbewahrten ungespeicherten Änderungen ließen sich nicht lesen, und die Datei konnte nicht beiseitegelegt werden. Sie liegt weiter unter:
%1</translation>
    </message>
    <message>
        <source>The unsaved changes kept for this form couldn&apos;t be read, so they weren&apos;t restored. The file was set aside at:
%1</source>
        <translation>Die für dieses Formular aufbewahrten ungespeicherten Änderungen ließen sich nicht lesen und wurden daher nicht wiederhergestellt. Die Datei wurde beiseitegelegt unter:
%1</translation>
    </message>
</context>
<context>
    <name>FormEditor</name>
    <message>
        <source>adding a question</source>
        <translation>Hinzufügen einer Frage</translation>
    </message>
    <message>
        <source>duplicating a question</source>
        <translation>Duplizieren einer Frage</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Pflichtfrage</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Question %1 text</source>
        <translation>Text von Frage %1</translation>
    </message>
    <message>
        <source>Question %1 type</source>
        <translation>Typ von Frage %1</translation>
    </message>
    <message>
        <source>Question %1 required</source>
        <translation>Frage %1 ist Pflicht</translation>
    </message>
    <message>
        <source>Question %1 options</source>
        <translation>Optionen von Frage %1</translation>
    </message>
    <message>
        <source>Move question %1 up</source>
        <translation>Frage %1 nach oben verschieben</translation>
    </message>
    <message>
        <source>Move question %1 down</source>
        <translation>Frage %1 nach unten verschieben</translation>
    </message>
    <message>
        <source>Remove question %1</source>
        <translation>Frage %1 entfernen</translation>
    </message>
    <message>
        <source>Duplicate question</source>
        <translation>Frage duplizieren</translation>
    </message>
    <message>
        <source>Question %1 actions</source>
        <translation>Aktionen für Frage %1</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Frage entfernen</translation>
    </message>
    <message>
        <source>Drag to move question %1</source>
        <translation>Ziehen, um Frage %1 zu verschieben</translation>
    </message>
    <message>
        <source>Changed elsewhere</source>
        <translation>Anderswo geändert</translation>
    </message>
    <message>
        <source>Changed on the service while you changed it here: %1</source>
        <translation>Im Dienst geändert, während Sie es hier geändert haben: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>FormListModel</name>
    <message numerus="yes">
        <source>%n response</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n responses</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message>
        <source>waiting to save</source>
        <translation>wartet auf Speichern</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
</context>
<context>
    <name>FormListPanel</name>
    <message>
        <source>+ New form</source>
        <translation>+ Neues Formular</translation>
    </message>
    <message>
        <source>Filter by title</source>
        <translation>Nach Titel filtern</translation>
    </message>
    <message>
        <source>Filter forms by title</source>
        <translation>Formulare nach Titel filtern</translation>
    </message>
    <message>
        <source>Filter forms by title (Esc clears)</source>
        <translation>Formulare nach Titel filtern (Esc leert das Feld)</translation>
    </message>
    <message>
        <source>Reload the list</source>
        <translation>Liste neu laden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>Formulare</translation>
    </message>
    <message>
        <source>Your forms</source>
        <translation>Ihre Formulare</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh the list.</source>
        <translation>Die Liste konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your forms.</source>
        <translation>Ihre Formulare konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>No forms yet</source>
        <translation>Noch keine Formulare</translation>
    </message>
    <message>
        <source>Couldn&apos;t check that this form is in the account now signed in. Reload the list to go on.</source>
        <translation>Es ließ sich nicht prüfen, ob dieses Formular zum jetzt angemeldeten Konto gehört. Laden Sie die Liste neu, um fortzufahren.</translation>
    </message>
    <message>
        <source>No forms match “%1”</source>
        <translation>Keine Formulare passen zu „%1“</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>Formular löschen</translation>
    </message>
    <message>
        <source>Create your first form with “+ New form” above.</source>
        <translation>Legen Sie Ihr erstes Formular oben mit „+ Neues Formular“ an.</translation>
    </message>
    <message>
        <source>Try fewer letters, or press Esc to see every form.</source>
        <translation>Versuchen Sie weniger Buchstaben, oder drücken Sie Esc, um alle Formulare zu sehen.</translation>
    </message>
</context>
<context>
    <name>FormMerge</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>(no options)</source>
        <translation>(keine Optionen)</translation>
    </message>
    <message>
        <source>%1 with the options:
%2</source>
        <translation>%1 mit den Optionen:
%2</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>Question %1&apos;s text</source>
        <translation>Text von Frage %1</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Pflichtfrage</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Question %1: required</source>
        <translation>Frage %1: „Pflichtfrage“</translation>
    </message>
    <message>
        <source>Question %1&apos;s type and options</source>
        <translation>Typ und Optionen von Frage %1</translation>
    </message>
    <message>
        <source>Question %1&apos;s type</source>
        <translation>Typ von Frage %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>You and the service changed it differently.</source>
        <translation>Sie und der Dienst haben es unterschiedlich geändert.</translation>
    </message>
    <message>
        <source>Question %1&apos;s option “%2”</source>
        <translation>Option „%2“ von Frage %1</translation>
    </message>
    <message>
        <source>You and the service renamed this option differently.</source>
        <translation>Sie und der Dienst haben diese Option unterschiedlich umbenannt.</translation>
    </message>
    <message>
        <source>You removed this option; it was renamed on the service.</source>
        <translation>Sie haben diese Option entfernt; im Dienst wurde sie umbenannt.</translation>
    </message>
    <message>
        <source>You renamed this option; it was removed on the service.</source>
        <translation>Sie haben diese Option umbenannt; im Dienst wurde sie entfernt.</translation>
    </message>
    <message>
        <source>You and the service both added this question, differently.</source>
        <translation>Sie und der Dienst haben diese Frage jeweils unterschiedlich hinzugefügt.</translation>
    </message>
    <message>
        <source>You changed this question; it was removed on the service.</source>
        <translation>Sie haben diese Frage geändert; im Dienst wurde sie entfernt.</translation>
    </message>
    <message>
        <source>You removed this question; it was changed on the service.</source>
        <translation>Sie haben diese Frage entfernt; im Dienst wurde sie geändert.</translation>
    </message>
</context>
<context>
    <name>FormSession</name>
    <message numerus="yes">
        <source>“%1” has %n answer.</source>
        <translation>
            <numerusform>„%1“ hat %n Angabe.</numerusform>
            <numerusform>„%1“ hat %n Angaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” has %n answers.</source>
        <translation>
            <numerusform>„%1“ hat %n Angabe.</numerusform>
            <numerusform>„%1“ hat %n Angaben.</numerusform>
        </translation>
    </message>
    <message>
        <source>This form isn&apos;t in the account now signed in. Copy what you need, then open another form.</source>
        <translation>Dieses Formular gehört nicht zum jetzt angemeldeten Konto. Kopieren Sie, was Sie brauchen, und öffnen Sie dann ein anderes Formular.</translation>
    </message>
    <message>
        <source>Untitled form</source>
        <translation>Unbenanntes Formular</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message>
        <source>Not saved: the form keeps changing on the service. Your edits are kept; save again in a moment.</source>
        <translation>Nicht gespeichert: Das Formular ändert sich im Dienst fortlaufend. Ihre Änderungen bleiben erhalten; speichern Sie gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save. Check your connection and try again.</source>
        <translation>Speichern fehlgeschlagen. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Not saved: the form changed on the service. Your edits are kept.</source>
        <translation>Nicht gespeichert: Das Formular wurde im Dienst geändert. Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>merging changes made elsewhere</source>
        <translation>Zusammenführen der anderswo vorgenommenen Änderungen</translation>
    </message>
    <message numerus="yes">
        <source>The removed questions may have answers: this form has %n response. Saving removes the questions and their answers stop showing. Save anyway?</source>
        <translation>
            <numerusform>Die entfernten Fragen haben vielleicht Angaben: Dieses Formular hat %n Antwort. Beim Speichern werden die Fragen entfernt, und ihre Angaben werden nicht mehr angezeigt. Trotzdem speichern?</numerusform>
            <numerusform>Die entfernten Fragen haben vielleicht Angaben: Dieses Formular hat %n Antworten. Beim Speichern werden die Fragen entfernt, und ihre Angaben werden nicht mehr angezeigt. Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The removed questions may have answers: this form has %n responses. Saving removes the questions and their answers stop showing. Save anyway?</source>
        <translation>
            <numerusform>Die entfernten Fragen haben vielleicht Angaben: Dieses Formular hat %n Antwort. Beim Speichern werden die Fragen entfernt, und ihre Angaben werden nicht mehr angezeigt. Trotzdem speichern?</numerusform>
            <numerusform>Die entfernten Fragen haben vielleicht Angaben: Dieses Formular hat %n Antworten. Beim Speichern werden die Fragen entfernt, und ihre Angaben werden nicht mehr angezeigt. Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving removes the question and its answers stop showing. Save anyway?</source>
        <translation>Beim Speichern wird die Frage entfernt, und ihre Angaben werden nicht mehr angezeigt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>You removed questions that have answers:</source>
        <translation>Sie haben Fragen entfernt, zu denen es Angaben gibt:</translation>
    </message>
    <message>
        <source>Saving removes them and their answers stop showing. Save anyway?</source>
        <translation>Beim Speichern werden sie entfernt, und ihre Angaben werden nicht mehr angezeigt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Not saved. Your edits are kept.</source>
        <translation>Nicht gespeichert. Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Offline — your changes are kept and will be saved when the service is back.</source>
        <translation>Offline – Ihre Änderungen bleiben erhalten und werden gespeichert, sobald der Dienst wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>“%1” changed on the service meanwhile and was not saved. Open it to merge your edits, kept in its draft.</source>
        <translation>„%1“ wurde inzwischen im Dienst geändert und nicht gespeichert. Öffnen Sie das Formular, um Ihre Änderungen zusammenzuführen; sie sind auf diesem Computer zwischengespeichert.</translation>
    </message>
    <message>
        <source>Saved “%1”</source>
        <translation>„%1“ gespeichert</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”. Your edits are kept in its draft.</source>
        <translation>„%1“ konnte nicht gespeichert werden. Ihre Änderungen sind auf diesem Computer zwischengespeichert.</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <source>Unpublished</source>
        <translation>Veröffentlichung aufgehoben</translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n change made elsewhere: %2</source>
        <translation>
            <numerusform>%1, mit %n Änderung von anderswo: %2</numerusform>
            <numerusform>%1, mit %n Änderungen von anderswo: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n changes made elsewhere: %2</source>
        <translation>
            <numerusform>%1, mit %n Änderung von anderswo: %2</numerusform>
            <numerusform>%1, mit %n Änderungen von anderswo: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>changes made elsewhere</source>
        <translation>Änderungen von anderswo</translation>
    </message>
    <message numerus="yes">
        <source>Updated with %n change made elsewhere: %1</source>
        <translation>
            <numerusform>Aktualisiert mit %n Änderung von anderswo: %1</numerusform>
            <numerusform>Aktualisiert mit %n Änderungen von anderswo: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated with %n changes made elsewhere: %1</source>
        <translation>
            <numerusform>Aktualisiert mit %n Änderung von anderswo: %1</numerusform>
            <numerusform>Aktualisiert mit %n Änderungen von anderswo: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>using the service&apos;s version</source>
        <translation>Fassung des Dienstes übernehmen</translation>
    </message>
</context>
<context>
    <name>GoToBar</name>
    <message>
        <source>Go to question</source>
        <translation>Gehe zu Frage</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Fragennummer</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Close go to question</source>
        <translation>„Gehe zu Frage“ schließen</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign in - Vellora</source>
        <translation>Anmelden – Vellora</translation>
    </message>
    <message>
        <source>Work email</source>
        <translation>Geschäftliche E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>Ihre Sitzung ist abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Enter your email and password.</source>
        <translation>Geben Sie Ihre E-Mail-Adresse und Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft …</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>You&apos;re signed in, but Vellora couldn&apos;t keep your sign-in in this computer&apos;s secret store, so it will not be remembered after you quit.</source>
        <translation>Sie sind angemeldet, aber Vellora konnte die Anmeldung nicht im Schlüsselbund dieses Computers ablegen. Nach dem Beenden ist sie daher vergessen.</translation>
    </message>
    <message>
        <source>Sign in with your Halvex organization account</source>
        <translation>Mit dem Konto Ihrer Halvex-Organisation anmelden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>Vellora[*]</source>
        <translation>Vellora[*]</translation>
    </message>
    <message>
        <source>+ New form</source>
        <translation>+ Neues Formular</translation>
    </message>
    <message>
        <source>New form</source>
        <translation>Neues Formular</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>Form changed on the service</source>
        <translation>Formular im Dienst geändert</translation>
    </message>
    <message>
        <source>This form was changed on the service while you were editing it. Changes to different things are combined. Where both sides changed the same thing, choose which to keep.</source>
        <translation>Dieses Formular wurde im Dienst geändert, während Sie es bearbeitet haben. Änderungen an unterschiedlichen Stellen werden zusammengeführt. Wo beide Seiten dasselbe geändert haben, wählen Sie, welche Fassung bleibt.</translation>
    </message>
    <message>
        <source>Save merged</source>
        <translation>Zusammengeführt speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine Fassung behalten</translation>
    </message>
    <message>
        <source>%1: keep mine</source>
        <translation>%1: meine Fassung behalten</translation>
    </message>
    <message>
        <source>Use the service&apos;s</source>
        <translation>Fassung des Dienstes übernehmen</translation>
    </message>
    <message>
        <source>%1: use the service&apos;s</source>
        <translation>%1: Fassung des Dienstes übernehmen</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>Save or cancel the merge</source>
        <translation>Zusammenführung speichern oder abbrechen</translation>
    </message>
    <message>
        <source>(added on both sides)</source>
        <translation>(auf beiden Seiten hinzugefügt)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>%1: before</source>
        <translation>%1: vorher</translation>
    </message>
    <message>
        <source>Before: %1</source>
        <translation>Vorher: %1</translation>
    </message>
    <message>
        <source>Mine: %1</source>
        <translation>Meine Fassung: %1</translation>
    </message>
    <message>
        <source>The service&apos;s: %1</source>
        <translation>Fassung des Dienstes: %1</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>%1: keep both</source>
        <translation>%1: beide behalten</translation>
    </message>
    <message>
        <source>“%1” and “%2”, as two options</source>
        <translation>„%1“ und „%2“ als zwei Optionen</translation>
    </message>
    <message>
        <source>Both: %1</source>
        <translation>Beide: %1</translation>
    </message>
    <message>
        <source>Words a side added or changed are in bold; words it took out are struck through in “Before”.</source>
        <translation>Wörter, die eine Seite hinzugefügt oder geändert hat, sind fett; Wörter, die sie entfernt hat, sind unter „Vorher“ durchgestrichen.</translation>
    </message>
</context>
<context>
    <name>NoQuestionsHint</name>
    <message>
        <source>No questions yet</source>
        <translation>Noch keine Fragen</translation>
    </message>
    <message>
        <source>Add the first one with “+ Add question” below; people answer them in this order.</source>
        <translation>Fügen Sie die erste unten mit „+ Frage hinzufügen“ hinzu; beantwortet werden sie in dieser Reihenfolge.</translation>
    </message>
</context>
<context>
    <name>OptionList</name>
    <message>
        <source>Add option</source>
        <translation>Option hinzufügen</translation>
    </message>
    <message>
        <source>Move option up (Alt+Up)</source>
        <translation>Option nach oben (Alt+Nach-oben)</translation>
    </message>
    <message>
        <source>Move option down (Alt+Down)</source>
        <translation>Option nach unten (Alt+Nach-unten)</translation>
    </message>
    <message>
        <source>Remove option</source>
        <translation>Option entfernen</translation>
    </message>
    <message>
        <source>Empty, left out</source>
        <translation>Leer, wird weggelassen</translation>
    </message>
    <message>
        <source>Question %1 option %2</source>
        <translation>Frage %1, Option %2</translation>
    </message>
    <message>
        <source>Move option %1 up</source>
        <translation>Option %1 nach oben</translation>
    </message>
    <message>
        <source>Move option %1 down</source>
        <translation>Option %1 nach unten</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>Option %1 entfernen</translation>
    </message>
    <message>
        <source>Add option to question %1</source>
        <translation>Option zu Frage %1 hinzufügen</translation>
    </message>
    <message>
        <source>pasting options</source>
        <translation>Einfügen von Optionen</translation>
    </message>
    <message>
        <source>adding an option</source>
        <translation>Hinzufügen einer Option</translation>
    </message>
    <message>
        <source>removing an option</source>
        <translation>Entfernen einer Option</translation>
    </message>
    <message>
        <source>moving an option</source>
        <translation>Verschieben einer Option</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Theme</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign out: the sign-in kept on this computer&apos;s secret store couldn&apos;t be removed.</source>
        <translation>Abmelden fehlgeschlagen: Die im Schlüsselbund dieses Computers abgelegte Anmeldung ließ sich nicht entfernen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the download link right now.</source>
        <translation>Der Download-Link ist gerade nicht erhältlich.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates right now.</source>
        <translation>Die Suche nach Updates ist gerade nicht möglich.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version (v%1).</source>
        <translation>Sie haben die neueste Version (v%1).</translation>
    </message>
    <message>
        <source>Update available: v%1 (you have v%2).

Download now?</source>
        <translation>Update verfügbar: v%1 (Sie haben v%2).

Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>%1  ·  Tovrane included</source>
        <translation>%1  ·  mit Tovrane</translation>
    </message>
    <message>
        <source>Couldn&apos;t open a web browser. Copy this link and open it in your browser:

%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Kopieren Sie diesen Link und öffnen Sie ihn in Ihrem Browser:

%1</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Light windows, whatever the desktop uses</source>
        <translation>Helle Fenster, unabhängig vom Desktop</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Dark windows, whatever the desktop uses</source>
        <translation>Dunkle Fenster, unabhängig vom Desktop</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light or dark as the desktop is</source>
        <translation>Hell oder dunkel wie der Desktop</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>QChart</name>
    <message>
        <source>Responses</source>
        <translation>Antworten</translation>
    </message>
</context>
<context>
    <name>QChartView</name>
    <message>
        <source>Responses over time</source>
        <translation>Antworten im Zeitverlauf</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a right-to-left language, LTR otherwise.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Responses</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Loading the responses</source>
        <translation>Antworten werden geladen</translation>
    </message>
    <message>
        <source>Loading the responses…</source>
        <translation>Antworten werden geladen …</translation>
    </message>
    <message>
        <source>Received %1 of %2</source>
        <translation>%1 von %2 empfangen</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>%1 empfangen</translation>
    </message>
    <message>
        <source>Reading the responses…</source>
        <translation>Antworten werden gelesen …</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Answer counts</source>
        <translation>Anzahl je Antwort</translation>
    </message>
</context>
<context>
    <name>QuestionType</name>
    <message>
        <source>Short answer</source>
        <translation>Kurze Antwort</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>Checkboxes</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>Dropdown</source>
        <translation>Dropdown-Liste</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>ResponseView</name>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Previous response (Alt+Left)</source>
        <translation>Vorherige Antwort (Alt+Pfeil links)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Next response (Alt+Right)</source>
        <translation>Nächste Antwort (Alt+Pfeil rechts)</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>No responses to show</source>
        <translation>Keine Antworten anzuzeigen</translation>
    </message>
    <message>
        <source>Response %1 of %2</source>
        <translation>Antwort %1 von %2</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Nicht beantwortet</translation>
    </message>
</context>
<context>
    <name>ResponsesDialog</name>
    <message>
        <source>Responses — %1</source>
        <translation>Antworten – %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Fetch the responses again (F5)</source>
        <translation>Antworten neu abrufen (F5)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export shown</source>
        <translation>Angezeigte exportieren</translation>
    </message>
    <message>
        <source>Export only the responses the filter shows</source>
        <translation>Nur die Antworten exportieren, die der Filter zeigt</translation>
    </message>
    <message>
        <source>No responses yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>Filter responses</source>
        <translation>Antworten filtern</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the responses to “%1”.
%2</source>
        <translation>Die Antworten konnten nicht nach „%1“ exportiert werden.
%2</translation>
    </message>
    <message>
        <source>No numeric responses.</source>
        <translation>Keine Antworten mit Zahlen.</translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <translation>%1 von %2 beantwortet</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2&#xa0;%</translation>
    </message>
    <message>
        <source>No dated responses.</source>
        <translation>Keine Antworten mit Datum.</translation>
    </message>
    <message>
        <source>Busiest hour: %1 · %2</source>
        <translation>Stärkste Stunde: %1 · %2</translation>
    </message>
    <message>
        <source>Busiest day: %1 · %2</source>
        <translation>Stärkster Tag: %1 · %2</translation>
    </message>
    <message>
        <source>Busiest week: from %1 · %2</source>
        <translation>Stärkste Woche: ab %1 · %2</translation>
    </message>
    <message>
        <source>Export report…</source>
        <translation>Bericht exportieren …</translation>
    </message>
    <message>
        <source>Write the summary as a PDF report to share</source>
        <translation>Die Übersicht als PDF-Bericht zum Weitergeben speichern</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Exportstatus</translation>
    </message>
    <message>
        <source>Responses over time</source>
        <translation>Antworten im Zeitverlauf</translation>
    </message>
    <message>
        <source>People could choose several, so shares can add up to more than 100%.</source>
        <translation>Mehrfachauswahl war möglich, daher können die Anteile zusammen mehr als 100&#xa0;% ergeben.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Filter responses (Ctrl+F)</source>
        <translation>Antworten filtern (Strg+F)</translation>
    </message>
    <message>
        <source>Response view</source>
        <translation>Einzelansicht</translation>
    </message>
    <message>
        <source>Read one response at a time</source>
        <translation>Jeweils eine Antwort lesen</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exported the report to %1</source>
        <translation>Bericht nach %1 exportiert</translation>
    </message>
    <message numerus="yes">
        <source>Summary of %n response</source>
        <translation>
            <numerusform>Übersicht über %n Antwort</numerusform>
            <numerusform>Übersicht über %n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary of %n responses</source>
        <translation>
            <numerusform>Übersicht über %n Antwort</numerusform>
            <numerusform>Übersicht über %n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary of %1 of %n response</source>
        <translation>
            <numerusform>Übersicht über %1 von %n Antwort</numerusform>
            <numerusform>Übersicht über %1 von %n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary of %1 of %n responses</source>
        <translation>
            <numerusform>Übersicht über %1 von %n Antwort</numerusform>
            <numerusform>Übersicht über %1 von %n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average %1 · %n response</source>
        <translation>
            <numerusform>Durchschnitt %1 · %n Antwort</numerusform>
            <numerusform>Durchschnitt %1 · %n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average %1 · %n responses</source>
        <translation>
            <numerusform>Durchschnitt %1 · %n Antwort</numerusform>
            <numerusform>Durchschnitt %1 · %n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%n response&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;%n Antwort&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n Antworten&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%n responses&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;%n Antwort&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n Antworten&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 of %n response&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;%1 von %n Antwort&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 von %n Antworten&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 of %n responses&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;%1 von %n Antwort&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 von %n Antworten&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n response to %1</source>
        <translation>
            <numerusform>%n Antwort nach %1 exportiert</numerusform>
            <numerusform>%n Antworten nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n responses to %1</source>
        <translation>
            <numerusform>%n Antwort nach %1 exportiert</numerusform>
            <numerusform>%n Antworten nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln response</source>
        <translation>
            <numerusform>%Ln Antwort</numerusform>
            <numerusform>%Ln Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln responses</source>
        <translation>
            <numerusform>%Ln Antwort</numerusform>
            <numerusform>%Ln Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln without a date</source>
        <translation>
            <numerusform>%Ln ohne Datum</numerusform>
            <numerusform>%Ln ohne Datum</numerusform>
        </translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Public link</source>
        <translation>Öffentlicher Link</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Share the form&apos;s public link to collect responses:</source>
        <translation>Teilen Sie den öffentlichen Link des Formulars, um Antworten zu sammeln:</translation>
    </message>
    <message>
        <source>Publish to start collecting responses.</source>
        <translation>Veröffentlichen Sie das Formular, um Antworten zu sammeln.</translation>
    </message>
    <message>
        <source>Click an answer to show only the responses that gave it</source>
        <translation>Klicken Sie auf eine Antwort, um nur die Antworten zu zeigen, die sie enthalten</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Show every answer to this question in the table</source>
        <translation>Alle Antworten auf diese Frage in der Tabelle zeigen</translation>
    </message>
    <message>
        <source>any answer</source>
        <translation>beliebige Antwort</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>text: ‘%1’</source>
        <translation>Text: „%1“</translation>
    </message>
    <message>
        <source>Remove filter %1</source>
        <translation>Filter %1 entfernen</translation>
    </message>
    <message>
        <source>Remove this filter: %1</source>
        <translation>Diesen Filter entfernen: %1</translation>
    </message>
    <message>
        <source>The report can include the answers to email questions. They identify people: leave them out of a report that is passed around.</source>
        <translation>Der Bericht kann die Antworten auf E-Mail-Fragen enthalten. Sie machen Personen erkennbar: Lassen Sie sie in einem Bericht weg, der weitergegeben wird.</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>Include them</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Ctrl+Up sorts by the current column, Ctrl+Down in reverse</source>
        <translation>Strg+Pfeil nach oben sortiert nach der aktuellen Spalte, Strg+Pfeil nach unten umgekehrt</translation>
    </message>
</context>
<context>
    <name>ResponsesOpener</name>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the responses.</source>
        <translation>Die Antworten konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ResponsesReport</name>
    <message>
        <source>People could choose several, so shares can add up to more than 100%.</source>
        <translation>Mehrfachauswahl war möglich, daher können die Anteile zusammen mehr als 100&#xa0;% ergeben.</translation>
    </message>
    <message>
        <source>No responses yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>Report of %1</source>
        <translation>Bericht vom %1</translation>
    </message>
    <message>
        <source>Responses over time</source>
        <translation>Antworten im Zeitverlauf</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more answer</source>
        <translation>
            <numerusform>… und %n weitere Angabe</numerusform>
            <numerusform>… und %n weitere Angaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more answers</source>
        <translation>
            <numerusform>… und %n weitere Angabe</numerusform>
            <numerusform>… und %n weitere Angaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %1 of %n answers.</source>
        <translation>
            <numerusform>Die erste %1 von %n Angabe.</numerusform>
            <numerusform>Die ersten %1 von %n Angaben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers left out: email addresses identify people.</source>
        <translation>Antworten weggelassen: E-Mail-Adressen machen Personen erkennbar.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln response</source>
        <translation>
            <numerusform>%Ln Antwort</numerusform>
            <numerusform>%Ln Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln responses</source>
        <translation>
            <numerusform>%Ln Antwort</numerusform>
            <numerusform>%Ln Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln response</source>
        <translation>
            <numerusform>%1 von %Ln Antwort</numerusform>
            <numerusform>%1 von %Ln Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln responses</source>
        <translation>
            <numerusform>%1 von %Ln Antwort</numerusform>
            <numerusform>%1 von %Ln Antworten</numerusform>
        </translation>
    </message>
    <message>
        <source>Filtered by %1</source>
        <translation>Gefiltert nach %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ResponsesTableModel</name>
    <message>
        <source>Submitted</source>
        <translation>Eingegangen</translation>
    </message>
</context>
<context>
    <name>RowDrag</name>
    <message>
        <source>Drag to move</source>
        <translation>Zum Verschieben ziehen</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>Save changes to “%1”?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t saved yet: the service can&apos;t be reached.</source>
        <translation>„%1“ ist noch nicht gespeichert: Der Dienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Save when back</source>
        <translation>Speichern, sobald erreichbar</translation>
    </message>
    <message numerus="yes">
        <source>%n form isn&apos;t saved yet: the service can&apos;t be reached. Its edits stay in a draft on this computer, offered when you open it again.</source>
        <translation>
            <numerusform>%n Formular ist noch nicht gespeichert: Der Dienst ist nicht erreichbar. Seine Änderungen bleiben als Entwurf auf diesem Computer und werden beim nächsten Öffnen angeboten.</numerusform>
            <numerusform>%n Formulare sind noch nicht gespeichert: Der Dienst ist nicht erreichbar. Ihre Änderungen bleiben als Entwürfe auf diesem Computer und werden beim nächsten Öffnen angeboten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n forms aren&apos;t saved yet: the service can&apos;t be reached. Their edits stay in drafts on this computer, offered when you open them again.</source>
        <translation>
            <numerusform>%n Formular ist noch nicht gespeichert: Der Dienst ist nicht erreichbar. Seine Änderungen bleiben als Entwurf auf diesem Computer und werden beim nächsten Öffnen angeboten.</numerusform>
            <numerusform>%n Formulare sind noch nicht gespeichert: Der Dienst ist nicht erreichbar. Ihre Änderungen bleiben als Entwürfe auf diesem Computer und werden beim nächsten Öffnen angeboten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore unsaved changes from %1?</source>
        <translation>Ungespeicherte Änderungen vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>The form was changed on the service since then; restoring replaces those changes when you save.</source>
        <translation>Das Formular wurde seitdem im Dienst geändert; wenn Sie wiederherstellen, ersetzt das Speichern diese Änderungen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Keep as drafts</source>
        <translation>Als Entwürfe behalten</translation>
    </message>
</context>
</TS>
