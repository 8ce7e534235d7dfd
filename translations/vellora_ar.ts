<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ApiResult</name>
    <message>
        <source>The request was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with an error (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent a reply that can&apos;t be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desktop client for Tovrane forms: edit and publish your forms and read their responses.
The environment variable TOVRANE_API sets the service base URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vellora in language CODE (e.g. de, ar) for this run instead of the desktop&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellora has no translation for &apos;%1&apos;; it stays in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &apos;vellora --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DraftStore</name>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorHistory</name>
    <message>
        <source>typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormDrafts</name>
    <message>
        <source>Couldn&apos;t keep a copy of your unsaved changes on this computer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore unsaved changes from %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form was changed on the service since then; restoring replaces those changes when you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes restored. Save to keep them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsaved changes kept for this form couldn&apos;t be read, and the file couldn&apos;t be moved aside. It stays at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsaved changes kept for this form couldn&apos;t be read, so they weren&apos;t restored. The file was set aside at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign in - Vellora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b style=&apos;font-size:16px;color:%1&apos;&gt;Vellora&lt;/b&gt;&lt;br&gt;Sign in with your Halvex organization account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your email and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re signed in, but Vellora couldn&apos;t keep your sign-in in this computer&apos;s secret store, so it will not be remembered after you quit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vellora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellora is waiting for the server. Please try again once it has answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this form and its responses?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t duplicate the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t duplicate the form. An empty copy named “%1” was left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load your forms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No forms yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check that this form is in the account now signed in. Reload the list to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This form isn&apos;t in the account now signed in. Copy what you need, then open another form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellora[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ New form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter forms by title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter forms by title (Esc clears)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a form on the left, or create a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open this form. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One option per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move question %1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move question %1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adding a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicating a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load the responses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ·  Tovrane included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t sign out: the sign-in kept on this computer&apos;s secret store couldn&apos;t be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t get the download link right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re on the latest version (v%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available: v%1 (you have v%2).

Download now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a right-to-left language, LTR otherwise.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the responses…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the responses…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Answer counts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionType</name>
    <message>
        <source>Short answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkboxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResponsesDialog</name>
    <message>
        <source>Responses — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch the responses again (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export only the responses the filter shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No responses yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t export the responses to “%1”.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No numeric responses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average %1 · %2 response%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 response%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 of %2 response%3&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResponsesTableModel</name>
    <message>
        <source>Submitted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
