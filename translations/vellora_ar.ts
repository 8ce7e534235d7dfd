<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ActionBar</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>إجراءات أخرى</translation>
    </message>
</context>
<context>
    <name>AnswerPreview</name>
    <message>
        <source>What respondents see</source>
        <translation>ما يراه المجيبون</translation>
    </message>
    <message>
        <source>Long answer text</source>
        <translation>نص إجابة طويلة</translation>
    </message>
    <message>
        <source>A number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Short answer text</source>
        <translation>نص إجابة قصيرة</translation>
    </message>
    <message>
        <source>Five circles numbered 1 to 5, one to pick</source>
        <translation>خمس دوائر مرقمة من 1 إلى 5، يُختار منها واحدة</translation>
    </message>
    <message>
        <source>A text box of several lines</source>
        <translation>مربع نص من عدة أسطر</translation>
    </message>
    <message>
        <source>A one-line field: %1</source>
        <translation>حقل من سطر واحد: %1</translation>
    </message>
    <message>
        <source>dd</source>
        <comment>the day in a date field&apos;s hint</comment>
        <translation>يوم</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>the month in a date field&apos;s hint</comment>
        <translation>شهر</translation>
    </message>
    <message>
        <source>yyyy</source>
        <comment>the year in a date field&apos;s hint</comment>
        <translation>سنة</translation>
    </message>
    <message>
        <source>A date field: %1</source>
        <translation>حقل تاريخ: %1</translation>
    </message>
</context>
<context>
    <name>ApiResult</name>
    <message>
        <source>The request was not sent.</source>
        <translation>لم يُرسَل الطلب.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>تعذّر الوصول إلى الخادم. تحقّق من اتصالك.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>استغرق الخادم وقتًا طويلًا للرد.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1).</source>
        <translation>أجاب الخادم بخطأ (%1).</translation>
    </message>
    <message>
        <source>The server sent a reply that can&apos;t be read.</source>
        <translation>أرسل الخادم ردًّا لا يمكن قراءته.</translation>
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
        <translation>ينتظر Vellora ردّ الخادم. يُرجى المحاولة مرة أخرى بعد أن يجيب.</translation>
    </message>
</context>
<context>
    <name>ChangedThereBar</name>
    <message>
        <source>Changed on the service</source>
        <translation>تغيّر في الخدمة</translation>
    </message>
    <message>
        <source>Use theirs</source>
        <translation>استخدام نسخة الخدمة</translation>
    </message>
    <message>
        <source>Take the service&apos;s version of what changed there</source>
        <translation>اعتماد نسخة الخدمة لما تغيّر هناك</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>الإبقاء على نسختي</translation>
    </message>
    <message>
        <source>Keep your version; saving replaces the service&apos;s</source>
        <translation>الإبقاء على نسختك؛ الحفظ يستبدل نسخة الخدمة</translation>
    </message>
    <message>
        <source>Changed on the service while you changed it here: %1.</source>
        <translation>تغيّر في الخدمة بينما غيّرته هنا: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>ChangesTaken</name>
    <message>
        <source>the title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>the description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>question %1 added</source>
        <translation>أُضيف السؤال %1</translation>
    </message>
    <message>
        <source>question %1&apos;s text</source>
        <translation>نص السؤال %1</translation>
    </message>
    <message>
        <source>question %1 required</source>
        <translation>السؤال %1 مطلوب</translation>
    </message>
    <message>
        <source>question %1 not required</source>
        <translation>السؤال %1 غير مطلوب</translation>
    </message>
    <message>
        <source>question %1&apos;s type</source>
        <translation>نوع السؤال %1</translation>
    </message>
    <message>
        <source>question %1&apos;s options</source>
        <translation>خيارات السؤال %1</translation>
    </message>
    <message>
        <source>“%1” removed</source>
        <translation>حُذف «%1»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Desktop client for Tovrane forms: edit and publish your forms and read their responses.
The environment variable TOVRANE_API sets the service base URL.</source>
        <translation>تطبيق سطح المكتب لنماذج Tovrane: حرّر نماذجك وانشرها واقرأ ردودها.
يحدّد متغير البيئة TOVRANE_API عنوان URL الأساسي للخدمة.</translation>
    </message>
    <message>
        <source>Show Vellora in language CODE (e.g. de, ar) for this run instead of the desktop&apos;s language.</source>
        <translation>اعرض Vellora في هذا التشغيل باللغة CODE (مثل de أو ar) بدلًا من لغة سطح المكتب.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع ‏«%1».</translation>
    </message>
    <message>
        <source>Vellora has no translation for &apos;%1&apos;; it stays in English.</source>
        <translation>لا توجد ترجمة لـ Vellora إلى «%1»؛ سيبقى باللغة الإنجليزية.</translation>
    </message>
    <message>
        <source>Run &apos;vellora --help&apos; for the options.</source>
        <translation>شغّل ‎vellora --help‎ لعرض الخيارات.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>typing</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>type change</source>
        <translation>تغيير النوع</translation>
    </message>
    <message>
        <source>Required change</source>
        <translation>تغيير «إلزامي»</translation>
    </message>
    <message>
        <source>removing a question</source>
        <translation>حذف سؤال</translation>
    </message>
    <message>
        <source>moving a question</source>
        <translation>نقل سؤال</translation>
    </message>
</context>
<context>
    <name>DraftStore</name>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
</context>
<context>
    <name>EditorHeader</name>
    <message>
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
    <message>
        <source>Form status</source>
        <translation>حالة النموذج</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>The service can&apos;t be reached. Your changes are kept and will be saved when it is back.</source>
        <translation>تعذّر الوصول إلى الخدمة. يُحتفظ بتغييراتك، وستُحفظ عندما تعود الخدمة.</translation>
    </message>
    <message>
        <source>Save status</source>
        <translation>حالة الحفظ</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>الردود</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>نشر</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Public link</source>
        <translation>الرابط العام</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>منشور</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>إلغاء النشر</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Form title</source>
        <translation>عنوان النموذج</translation>
    </message>
</context>
<context>
    <name>EditorHistory</name>
    <message>
        <source> or </source>
        <translation> أو </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة %1</translation>
    </message>
</context>
<context>
    <name>EditorPane</name>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Couldn&apos;t open this form. Check your connection and try again.</source>
        <translation>تعذّر فتح هذا النموذج. تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The service can&apos;t be reached; check your connection and try again.</source>
        <translation>تعذّر الوصول إلى الخدمة؛ تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>الوصف (اختياري)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>+ Add question</source>
        <translation>+ إضافة سؤال</translation>
    </message>
    <message>
        <source>Select a form on the left, or create a new one.</source>
        <translation>اختر نموذجًا من القائمة، أو أنشئ نموذجًا جديدًا.</translation>
    </message>
    <message>
        <source>Wait until the save has finished</source>
        <translation>انتظر حتى ينتهي الحفظ</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in form</source>
        <translation>البحث في النموذج</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>النتيجة السابقة</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>النتيجة التالية</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>إغلاق البحث</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>FormActions</name>
    <message>
        <source>Couldn&apos;t create the form.</source>
        <translation>تعذّر إنشاء النموذج.</translation>
    </message>
    <message>
        <source>Untitled form</source>
        <translation>نموذج بلا عنوان</translation>
    </message>
    <message>
        <source>Unpublish “%1”? Its link stops taking responses.</source>
        <translation>هل تريد إلغاء نشر «%1»؟ سيتوقف رابطه عن استقبال الردود.</translation>
    </message>
    <message>
        <source>Delete “%1”? It has no responses.</source>
        <translation>هل تريد حذف «%1»؟ ليست له ردود.</translation>
    </message>
    <message numerus="yes">
        <source>Delete “%1” and its %n response?</source>
        <translation>
            <numerusform>هل تريد حذف «%1» و%n ردّ عليه؟</numerusform>
            <numerusform>هل تريد حذف «%1» وردّه الوحيد؟</numerusform>
            <numerusform>هل تريد حذف «%1» وردّيه الاثنين؟</numerusform>
            <numerusform>هل تريد حذف «%1» و%n ردود عليه؟</numerusform>
            <numerusform>هل تريد حذف «%1» و%n ردًّا عليه؟</numerusform>
            <numerusform>هل تريد حذف «%1» و%n ردّ عليه؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete “%1” and its %n responses?</source>
        <translation>
            <numerusform>هل تريد حذف «%1» و%n ردّ عليه؟</numerusform>
            <numerusform>هل تريد حذف «%1» وردّه الوحيد؟</numerusform>
            <numerusform>هل تريد حذف «%1» وردّيه الاثنين؟</numerusform>
            <numerusform>هل تريد حذف «%1» و%n ردود عليه؟</numerusform>
            <numerusform>هل تريد حذف «%1» و%n ردًّا عليه؟</numerusform>
            <numerusform>هل تريد حذف «%1» و%n ردّ عليه؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the form.</source>
        <translation>تعذّر حذف النموذج.</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (نسخة)</translation>
    </message>
    <message>
        <source>Couldn&apos;t duplicate the form.</source>
        <translation>تعذّر تكرار النموذج.</translation>
    </message>
    <message>
        <source>Couldn&apos;t duplicate the form. An empty copy named “%1” was left.</source>
        <translation>تعذّر تكرار النموذج. بقيت نسخة فارغة باسم «%1».</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>نُسخ الرابط</translation>
    </message>
    <message>
        <source>Deleted “%1”. Select a form on the left, or create a new one.</source>
        <translation>حُذف «%1». اختر نموذجًا من القائمة، أو أنشئ نموذجًا جديدًا.</translation>
    </message>
    <message>
        <source>Duplicated as “%1”</source>
        <translation>نُسخ باسم «%1»</translation>
    </message>
</context>
<context>
    <name>FormContent</name>
    <message>
        <source>Option 1</source>
        <translation>الخيار 1</translation>
    </message>
</context>
<context>
    <name>FormDrafts</name>
    <message>
        <source>Couldn&apos;t keep a copy of your unsaved changes on this computer: %1</source>
        <translation>تعذّر الاحتفاظ بنسخة من تغييراتك غير المحفوظة على هذا الحاسوب: %1</translation>
    </message>
    <message>
        <source>Unsaved changes restored. Save to keep them.</source>
        <translation>استُعيدت التغييرات غير المحفوظة. احفظ للاحتفاظ بها.</translation>
    </message>
    <message>
        <source>The unsaved changes kept for this form couldn&apos;t be read, and the file couldn&apos;t be moved aside. It stays at:
%1</source>
        <translation>تعذّرت قراءة التغييرات غير المحفوظة لهذا النموذج، وتعذّر نقل الملف جانبًا. ما زال في:
%1</translation>
    </message>
    <message>
        <source>The unsaved changes kept for this form couldn&apos;t be read, so they weren&apos;t restored. The file was set aside at:
%1</source>
        <translation>تعذّرت قراءة التغييرات غير المحفوظة لهذا النموذج، لذا لم تُستعَد. نُقل الملف جانبًا إلى:
%1</translation>
    </message>
</context>
<context>
    <name>FormEditor</name>
    <message>
        <source>adding a question</source>
        <translation>إضافة سؤال</translation>
    </message>
    <message>
        <source>duplicating a question</source>
        <translation>تكرار سؤال</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>إلزامي</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>السؤال %1</translation>
    </message>
    <message>
        <source>Question %1 text</source>
        <translation>نص السؤال %1</translation>
    </message>
    <message>
        <source>Question %1 type</source>
        <translation>نوع السؤال %1</translation>
    </message>
    <message>
        <source>Question %1 required</source>
        <translation>السؤال %1 إلزامي</translation>
    </message>
    <message>
        <source>Question %1 options</source>
        <translation>خيارات السؤال %1</translation>
    </message>
    <message>
        <source>Move question %1 up</source>
        <translation>نقل السؤال %1 لأعلى</translation>
    </message>
    <message>
        <source>Move question %1 down</source>
        <translation>نقل السؤال %1 لأسفل</translation>
    </message>
    <message>
        <source>Remove question %1</source>
        <translation>حذف السؤال %1</translation>
    </message>
    <message>
        <source>Duplicate question</source>
        <translation>تكرار السؤال</translation>
    </message>
    <message>
        <source>Question %1 actions</source>
        <translation>إجراءات السؤال %1</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>حذف السؤال</translation>
    </message>
    <message>
        <source>Drag to move question %1</source>
        <translation>اسحب لنقل السؤال %1</translation>
    </message>
    <message>
        <source>Changed elsewhere</source>
        <translation>تغيّر في مكان آخر</translation>
    </message>
    <message>
        <source>Changed on the service while you changed it here: %1</source>
        <translation>تغيّر في الخدمة بينما غيّرته هنا: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>FormListModel</name>
    <message numerus="yes">
        <source>%n response</source>
        <translation>
            <numerusform>لا ردود</numerusform>
            <numerusform>ردّ واحد</numerusform>
            <numerusform>ردّان</numerusform>
            <numerusform>%n ردود</numerusform>
            <numerusform>%n ردًّا</numerusform>
            <numerusform>%n ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n responses</source>
        <translation>
            <numerusform>لا ردود</numerusform>
            <numerusform>ردّ واحد</numerusform>
            <numerusform>ردّان</numerusform>
            <numerusform>%n ردود</numerusform>
            <numerusform>%n ردًّا</numerusform>
            <numerusform>%n ردّ</numerusform>
        </translation>
    </message>
    <message>
        <source>waiting to save</source>
        <translation>بانتظار الحفظ</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>منشور</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
</context>
<context>
    <name>FormListPanel</name>
    <message>
        <source>+ New form</source>
        <translation>+ نموذج جديد</translation>
    </message>
    <message>
        <source>Filter by title</source>
        <translation>التصفية حسب العنوان</translation>
    </message>
    <message>
        <source>Filter forms by title</source>
        <translation>تصفية النماذج حسب العنوان</translation>
    </message>
    <message>
        <source>Filter forms by title (Esc clears)</source>
        <translation>تصفية النماذج حسب العنوان (‏Esc للمسح)</translation>
    </message>
    <message>
        <source>Reload the list</source>
        <translation>إعادة تحميل القائمة</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>النماذج</translation>
    </message>
    <message>
        <source>Your forms</source>
        <translation>نماذجك</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh the list.</source>
        <translation>تعذّر تحديث القائمة.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your forms.</source>
        <translation>تعذّر تحميل نماذجك.</translation>
    </message>
    <message>
        <source>No forms yet</source>
        <translation>لا توجد نماذج بعد</translation>
    </message>
    <message>
        <source>Couldn&apos;t check that this form is in the account now signed in. Reload the list to go on.</source>
        <translation>تعذّر التحقق من أن هذا النموذج في الحساب المسجَّل دخوله الآن. أعد تحميل القائمة للمتابعة.</translation>
    </message>
    <message>
        <source>No forms match “%1”</source>
        <translation>لا توجد نماذج تطابق «%1»</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>حذف النموذج</translation>
    </message>
    <message>
        <source>Create your first form with “+ New form” above.</source>
        <translation>أنشئ نموذجك الأول بزر «+ نموذج جديد» في الأعلى.</translation>
    </message>
    <message>
        <source>Try fewer letters, or press Esc to see every form.</source>
        <translation>جرّب أحرفًا أقل، أو اضغط Esc لعرض كل النماذج.</translation>
    </message>
</context>
<context>
    <name>FormMerge</name>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>(no options)</source>
        <translation>(بلا خيارات)</translation>
    </message>
    <message>
        <source>%1 with the options:
%2</source>
        <translation>%1 مع الخيارات:
%2</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>Question %1&apos;s text</source>
        <translation>نص السؤال %1</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>إلزامي</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Question %1: required</source>
        <translation>السؤال %1: «إلزامي»</translation>
    </message>
    <message>
        <source>Question %1&apos;s type and options</source>
        <translation>نوع السؤال %1 وخياراته</translation>
    </message>
    <message>
        <source>Question %1&apos;s type</source>
        <translation>نوع السؤال %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>السؤال %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>محذوف</translation>
    </message>
    <message>
        <source>You and the service changed it differently.</source>
        <translation>تغيّر هنا وفي الخدمة بشكل مختلف.</translation>
    </message>
    <message>
        <source>Question %1&apos;s option “%2”</source>
        <translation>الخيار «%2» في السؤال %1</translation>
    </message>
    <message>
        <source>You and the service renamed this option differently.</source>
        <translation>أُعيدت تسمية هذا الخيار هنا وفي الخدمة بشكل مختلف.</translation>
    </message>
    <message>
        <source>You removed this option; it was renamed on the service.</source>
        <translation>حُذف هذا الخيار هنا، وأُعيدت تسميته في الخدمة.</translation>
    </message>
    <message>
        <source>You renamed this option; it was removed on the service.</source>
        <translation>أُعيدت تسمية هذا الخيار هنا، وحُذف في الخدمة.</translation>
    </message>
    <message>
        <source>You and the service both added this question, differently.</source>
        <translation>أُضيف هذا السؤال هنا وفي الخدمة بشكل مختلف.</translation>
    </message>
    <message>
        <source>You changed this question; it was removed on the service.</source>
        <translation>تغيّر هذا السؤال هنا، وحُذف في الخدمة.</translation>
    </message>
    <message>
        <source>You removed this question; it was changed on the service.</source>
        <translation>حُذف هذا السؤال هنا، وتغيّر في الخدمة.</translation>
    </message>
</context>
<context>
    <name>FormSession</name>
    <message numerus="yes">
        <source>“%1” has %n answer.</source>
        <translation>
            <numerusform>ليس للسؤال «%1» أي إجابة.</numerusform>
            <numerusform>للسؤال «%1» إجابة واحدة.</numerusform>
            <numerusform>للسؤال «%1» إجابتان.</numerusform>
            <numerusform>للسؤال «%1» %n إجابات.</numerusform>
            <numerusform>للسؤال «%1» %n إجابةً.</numerusform>
            <numerusform>للسؤال «%1» %n إجابة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1” has %n answers.</source>
        <translation>
            <numerusform>ليس للسؤال «%1» أي إجابة.</numerusform>
            <numerusform>للسؤال «%1» إجابة واحدة.</numerusform>
            <numerusform>للسؤال «%1» إجابتان.</numerusform>
            <numerusform>للسؤال «%1» %n إجابات.</numerusform>
            <numerusform>للسؤال «%1» %n إجابةً.</numerusform>
            <numerusform>للسؤال «%1» %n إجابة.</numerusform>
        </translation>
    </message>
    <message>
        <source>This form isn&apos;t in the account now signed in. Copy what you need, then open another form.</source>
        <translation>هذا النموذج ليس في الحساب المسجَّل دخوله الآن. انسخ ما تحتاج إليه، ثم افتح نموذجًا آخر.</translation>
    </message>
    <message>
        <source>Untitled form</source>
        <translation>نموذج بلا عنوان</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>Not saved: the form keeps changing on the service. Your edits are kept; save again in a moment.</source>
        <translation>لم يُحفظ: النموذج يتغيّر باستمرار في الخدمة. يُحتفظ بتعديلاتك؛ احفظ مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save. Check your connection and try again.</source>
        <translation>تعذّر الحفظ. تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Not saved: the form changed on the service. Your edits are kept.</source>
        <translation>لم يُحفظ: تغيّر النموذج في الخدمة. يُحتفظ بتعديلاتك.</translation>
    </message>
    <message>
        <source>merging changes made elsewhere</source>
        <translation>دمج التغييرات المُجراة في مكان آخر</translation>
    </message>
    <message numerus="yes">
        <source>The removed questions may have answers: this form has %n response. Saving removes the questions and their answers stop showing. Save anyway?</source>
        <translation>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردّ. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج ردّ واحد. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج ردّان. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردود. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردًّا. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردّ. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The removed questions may have answers: this form has %n responses. Saving removes the questions and their answers stop showing. Save anyway?</source>
        <translation>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردّ. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج ردّ واحد. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج ردّان. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردود. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردًّا. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
            <numerusform>قد تكون للأسئلة المحذوفة إجابات: لهذا النموذج %n ردّ. يحذف الحفظ الأسئلة ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving removes the question and its answers stop showing. Save anyway?</source>
        <translation>يحذف الحفظ السؤال ولن تظهر إجاباته بعد ذلك. هل تريد الحفظ على أي حال؟</translation>
    </message>
    <message>
        <source>You removed questions that have answers:</source>
        <translation>حذفتَ أسئلة لها إجابات:</translation>
    </message>
    <message>
        <source>Saving removes them and their answers stop showing. Save anyway?</source>
        <translation>يحذفها الحفظ ولن تظهر إجاباتها بعد ذلك. هل تريد الحفظ على أي حال؟</translation>
    </message>
    <message>
        <source>Not saved. Your edits are kept.</source>
        <translation>لم يُحفظ. يُحتفظ بتعديلاتك.</translation>
    </message>
    <message>
        <source>Offline — your changes are kept and will be saved when the service is back.</source>
        <translation>غير متصل — يُحتفظ بتغييراتك، وستُحفظ عندما تعود الخدمة.</translation>
    </message>
    <message>
        <source>“%1” changed on the service meanwhile and was not saved. Open it to merge your edits, kept in its draft.</source>
        <translation>تغيّر «%1» في الخدمة في أثناء ذلك ولم يُحفظ. افتحه لدمج تعديلاتك المحتفَظ بها على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Saved “%1”</source>
        <translation>تم حفظ «%1»</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”. Your edits are kept in its draft.</source>
        <translation>تعذّر حفظ «%1». يُحتفظ بتعديلاتك على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>نُشر</translation>
    </message>
    <message>
        <source>Unpublished</source>
        <translation>أُلغي النشر</translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n change made elsewhere: %2</source>
        <translation>
            <numerusform>%1، دون تغييرات من مكان آخر: %2</numerusform>
            <numerusform>%1، مع تغيير واحد من مكان آخر: %2</numerusform>
            <numerusform>%1، مع تغييرين من مكان آخر: %2</numerusform>
            <numerusform>%1، مع %n تغييرات من مكان آخر: %2</numerusform>
            <numerusform>%1، مع %n تغييرًا من مكان آخر: %2</numerusform>
            <numerusform>%1، مع %n تغيير من مكان آخر: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n changes made elsewhere: %2</source>
        <translation>
            <numerusform>%1، دون تغييرات من مكان آخر: %2</numerusform>
            <numerusform>%1، مع تغيير واحد من مكان آخر: %2</numerusform>
            <numerusform>%1، مع تغييرين من مكان آخر: %2</numerusform>
            <numerusform>%1، مع %n تغييرات من مكان آخر: %2</numerusform>
            <numerusform>%1، مع %n تغييرًا من مكان آخر: %2</numerusform>
            <numerusform>%1، مع %n تغيير من مكان آخر: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>changes made elsewhere</source>
        <translation>تغييرات من مكان آخر</translation>
    </message>
    <message numerus="yes">
        <source>Updated with %n change made elsewhere: %1</source>
        <translation>
            <numerusform>حُدِّث دون تغييرات من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بتغيير واحد من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بتغييرين من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بـ%n تغييرات من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بـ%n تغييرًا من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بـ%n تغيير من مكان آخر: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated with %n changes made elsewhere: %1</source>
        <translation>
            <numerusform>حُدِّث دون تغييرات من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بتغيير واحد من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بتغييرين من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بـ%n تغييرات من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بـ%n تغييرًا من مكان آخر: %1</numerusform>
            <numerusform>حُدِّث بـ%n تغيير من مكان آخر: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>using the service&apos;s version</source>
        <translation>استخدام نسخة الخدمة</translation>
    </message>
</context>
<context>
    <name>GoToBar</name>
    <message>
        <source>Go to question</source>
        <translation>الانتقال إلى السؤال</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>رقم السؤال</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Close go to question</source>
        <translation>إغلاق الانتقال إلى السؤال</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign in - Vellora</source>
        <translation>تسجيل الدخول - Vellora</translation>
    </message>
    <message>
        <source>Work email</source>
        <translation>بريد العمل الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Your session has expired. Please sign in again.</source>
        <translation>انتهت جلستك. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Enter your email and password.</source>
        <translation>أدخل بريدك الإلكتروني وكلمة المرور.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>جارٍ تسجيل الدخول…</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>تعذّر الوصول إلى الخادم. تحقّق من اتصالك.</translation>
    </message>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>You&apos;re signed in, but Vellora couldn&apos;t keep your sign-in in this computer&apos;s secret store, so it will not be remembered after you quit.</source>
        <translation>سجّلت الدخول، لكن Vellora لم يتمكن من حفظ تسجيل دخولك في مخزن الأسرار على هذا الحاسوب، لذا لن يُتذكَّر بعد الخروج من البرنامج.</translation>
    </message>
    <message>
        <source>Sign in with your Halvex organization account</source>
        <translation>سجّل الدخول بحساب مؤسستك في Halvex</translation>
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
        <translation>+ نموذج جديد</translation>
    </message>
    <message>
        <source>New form</source>
        <translation>نموذج جديد</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>MergeDialog</name>
    <message>
        <source>Form changed on the service</source>
        <translation>تغيّر النموذج في الخدمة</translation>
    </message>
    <message>
        <source>This form was changed on the service while you were editing it. Changes to different things are combined. Where both sides changed the same thing, choose which to keep.</source>
        <translation>تغيّر هذا النموذج في الخدمة أثناء تحريرك له. تُدمج التغييرات التي تخص أشياء مختلفة. وحيث غيّر الطرفان الشيء نفسه، اختر ما تريد الاحتفاظ به.</translation>
    </message>
    <message>
        <source>Save merged</source>
        <translation>حفظ النسخة المدمجة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>الإبقاء على نسختي</translation>
    </message>
    <message>
        <source>%1: keep mine</source>
        <translation>%1: الإبقاء على نسختي</translation>
    </message>
    <message>
        <source>Use the service&apos;s</source>
        <translation>اعتماد نسخة الخدمة</translation>
    </message>
    <message>
        <source>%1: use the service&apos;s</source>
        <translation>%1: اعتماد نسخة الخدمة</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>التعارضات</translation>
    </message>
    <message>
        <source>Save or cancel the merge</source>
        <translation>حفظ الدمج أو إلغاؤه</translation>
    </message>
    <message>
        <source>(added on both sides)</source>
        <translation>(أُضيف في الطرفين)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>%1: before</source>
        <translation>%1: قبل</translation>
    </message>
    <message>
        <source>Before: %1</source>
        <translation>قبل: %1</translation>
    </message>
    <message>
        <source>Mine: %1</source>
        <translation>نسختي: %1</translation>
    </message>
    <message>
        <source>The service&apos;s: %1</source>
        <translation>نسخة الخدمة: %1</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>الإبقاء على الاثنين</translation>
    </message>
    <message>
        <source>%1: keep both</source>
        <translation>%1: الإبقاء على الاثنين</translation>
    </message>
    <message>
        <source>“%1” and “%2”, as two options</source>
        <translation>«%1» و«%2» كخيارين منفصلين</translation>
    </message>
    <message>
        <source>Both: %1</source>
        <translation>الاثنان: %1</translation>
    </message>
    <message>
        <source>Words a side added or changed are in bold; words it took out are struck through in “Before”.</source>
        <translation>الكلمات التي أضافها أحد الطرفين أو غيّرها بخط عريض، والكلمات التي حذفها مشطوبة في «قبل».</translation>
    </message>
</context>
<context>
    <name>NoQuestionsHint</name>
    <message>
        <source>No questions yet</source>
        <translation>لا توجد أسئلة بعد</translation>
    </message>
    <message>
        <source>Add the first one with “+ Add question” below; people answer them in this order.</source>
        <translation>أضف السؤال الأول بزر «+ إضافة سؤال» في الأسفل؛ يجيب الناس عن الأسئلة بهذا الترتيب.</translation>
    </message>
</context>
<context>
    <name>OptionList</name>
    <message>
        <source>Add option</source>
        <translation>إضافة خيار</translation>
    </message>
    <message>
        <source>Move option up (Alt+Up)</source>
        <translation>نقل الخيار لأعلى (Alt+أعلى)</translation>
    </message>
    <message>
        <source>Move option down (Alt+Down)</source>
        <translation>نقل الخيار لأسفل (Alt+أسفل)</translation>
    </message>
    <message>
        <source>Remove option</source>
        <translation>إزالة الخيار</translation>
    </message>
    <message>
        <source>Empty, left out</source>
        <translation>فارغ، سيُستبعد</translation>
    </message>
    <message>
        <source>Question %1 option %2</source>
        <translation>السؤال %1، الخيار %2</translation>
    </message>
    <message>
        <source>Move option %1 up</source>
        <translation>نقل الخيار %1 لأعلى</translation>
    </message>
    <message>
        <source>Move option %1 down</source>
        <translation>نقل الخيار %1 لأسفل</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>إزالة الخيار %1</translation>
    </message>
    <message>
        <source>Add option to question %1</source>
        <translation>إضافة خيار إلى السؤال %1</translation>
    </message>
    <message>
        <source>pasting options</source>
        <translation>لصق الخيارات</translation>
    </message>
    <message>
        <source>adding an option</source>
        <translation>إضافة خيار</translation>
    </message>
    <message>
        <source>removing an option</source>
        <translation>إزالة خيار</translation>
    </message>
    <message>
        <source>moving an option</source>
        <translation>نقل خيار</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Theme</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>User</source>
        <translation>مستخدم</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>إعدادات الملف الشخصي</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Vellora</source>
        <translation>Vellora</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign out: the sign-in kept on this computer&apos;s secret store couldn&apos;t be removed.</source>
        <translation>تعذّر تسجيل الخروج: لم يمكن حذف تسجيل الدخول المحفوظ في مخزن الأسرار على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the download link right now.</source>
        <translation>تعذّر الحصول على رابط التنزيل الآن.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates right now.</source>
        <translation>تعذّر البحث عن تحديثات الآن.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version (v%1).</source>
        <translation>لديك أحدث إصدار (v%1).</translation>
    </message>
    <message>
        <source>Update available: v%1 (you have v%2).

Download now?</source>
        <translation>يتوفر تحديث: v%1 (لديك v%2).

هل تريد التنزيل الآن؟</translation>
    </message>
    <message>
        <source>%1  ·  Tovrane included</source>
        <translation>%1  ·  يشمل Tovrane</translation>
    </message>
    <message>
        <source>Couldn&apos;t open a web browser. Copy this link and open it in your browser:

%1</source>
        <translation>تعذّر فتح متصفح ويب. انسخ هذا الرابط وافتحه في متصفحك:

%1</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Light windows, whatever the desktop uses</source>
        <translation>نوافذ فاتحة أيًّا كان مظهر سطح المكتب</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Dark windows, whatever the desktop uses</source>
        <translation>نوافذ داكنة أيًّا كان مظهر سطح المكتب</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light or dark as the desktop is</source>
        <translation>فاتح أو داكن كما هو سطح المكتب</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
</context>
<context>
    <name>QChart</name>
    <message>
        <source>Responses</source>
        <translation>الردود</translation>
    </message>
</context>
<context>
    <name>QChartView</name>
    <message>
        <source>Responses over time</source>
        <translation>الردود بمرور الوقت</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a right-to-left language, LTR otherwise.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Responses</source>
        <translation>الردود</translation>
    </message>
    <message>
        <source>Loading the responses</source>
        <translation>جارٍ تحميل الردود</translation>
    </message>
    <message>
        <source>Loading the responses…</source>
        <translation>جارٍ تحميل الردود…</translation>
    </message>
    <message>
        <source>Received %1 of %2</source>
        <translation>استُلم %1 من %2</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>استُلم %1</translation>
    </message>
    <message>
        <source>Reading the responses…</source>
        <translation>جارٍ قراءة الردود…</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Answer counts</source>
        <translation>عدد كل إجابة</translation>
    </message>
</context>
<context>
    <name>QuestionType</name>
    <message>
        <source>Short answer</source>
        <translation>إجابة قصيرة</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>فقرة</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <translation>اختيار من متعدد</translation>
    </message>
    <message>
        <source>Checkboxes</source>
        <translation>مربعات اختيار</translation>
    </message>
    <message>
        <source>Dropdown</source>
        <translation>قائمة منسدلة</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>بريد إلكتروني</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاريخ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>تقييم</translation>
    </message>
</context>
<context>
    <name>ResponseView</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Previous response (Alt+Left)</source>
        <translation>الرد السابق (Alt+السهم الأيسر)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Next response (Alt+Right)</source>
        <translation>الرد التالي (Alt+السهم الأيمن)</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>الرد</translation>
    </message>
    <message>
        <source>No responses to show</source>
        <translation>لا توجد ردود لعرضها</translation>
    </message>
    <message>
        <source>Response %1 of %2</source>
        <translation>الرد %1 من %2</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>بلا إجابة</translation>
    </message>
</context>
<context>
    <name>ResponsesDialog</name>
    <message>
        <source>Responses — %1</source>
        <translation>الردود — %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>كل رد على حدة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Fetch the responses again (F5)</source>
        <translation>جلب الردود من جديد (F5)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Export shown</source>
        <translation>تصدير المعروض</translation>
    </message>
    <message>
        <source>Export only the responses the filter shows</source>
        <translation>تصدير الردود التي يعرضها عامل التصفية فقط</translation>
    </message>
    <message>
        <source>No responses yet.</source>
        <translation>لا توجد ردود بعد.</translation>
    </message>
    <message>
        <source>Filter responses</source>
        <translation>تصفية الردود</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>الردود</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t export the responses to “%1”.
%2</source>
        <translation>تعذّر تصدير الردود إلى «%1».
%2</translation>
    </message>
    <message>
        <source>No numeric responses.</source>
        <translation>لا توجد ردود رقمية.</translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <translation>أجاب %1 من %2</translation>
    </message>
    <message>
        <source>%1 · %2%</source>
        <translation>%1 · %2%</translation>
    </message>
    <message>
        <source>No dated responses.</source>
        <translation>لا توجد ردود مؤرَّخة.</translation>
    </message>
    <message>
        <source>Busiest hour: %1 · %2</source>
        <translatorcomment>A right-to-left mark (U+200F) follows %1: without it the date, which is written left to right, pulls “· 8” into its run and the count stands apart from its noun.</translatorcomment>
        <translation>الساعة الأكثر نشاطًا: %1‏ · %2</translation>
    </message>
    <message>
        <source>Busiest day: %1 · %2</source>
        <translatorcomment>A right-to-left mark (U+200F) follows %1: without it the date, which is written left to right, pulls “· 8” into its run and the count stands apart from its noun.</translatorcomment>
        <translation>اليوم الأكثر نشاطًا: %1‏ · %2</translation>
    </message>
    <message>
        <source>Busiest week: from %1 · %2</source>
        <translatorcomment>A right-to-left mark (U+200F) follows %1: without it the date, which is written left to right, pulls “· 8” into its run and the count stands apart from its noun.</translatorcomment>
        <translation>الأسبوع الأكثر نشاطًا: بدءًا من %1‏ · %2</translation>
    </message>
    <message>
        <source>Export report…</source>
        <translation>تصدير التقرير…</translation>
    </message>
    <message>
        <source>Write the summary as a PDF report to share</source>
        <translation>حفظ الملخص تقريرًا بصيغة PDF لمشاركته</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>حالة التصدير</translation>
    </message>
    <message>
        <source>Responses over time</source>
        <translation>الردود بمرور الوقت</translation>
    </message>
    <message>
        <source>People could choose several, so shares can add up to more than 100%.</source>
        <translation>كان بإمكان المشاركين اختيار أكثر من خيار، لذا قد يتجاوز مجموع النسب 100%.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>التقييمات</translation>
    </message>
    <message>
        <source>Filter responses (Ctrl+F)</source>
        <translation>تصفية الردود (Ctrl+F)</translation>
    </message>
    <message>
        <source>Response view</source>
        <translation>عرض الرد</translation>
    </message>
    <message>
        <source>Read one response at a time</source>
        <translation>قراءة ردّ واحد في كل مرة</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>تصدير التقرير</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exported the report to %1</source>
        <translation>صُدِّر التقرير إلى %1</translation>
    </message>
    <message numerus="yes">
        <source>Summary of %n response</source>
        <translation>
            <numerusform>ملخص %n ردّ</numerusform>
            <numerusform>ملخص ردّ واحد</numerusform>
            <numerusform>ملخص ردّين</numerusform>
            <numerusform>ملخص %n ردود</numerusform>
            <numerusform>ملخص %n ردًّا</numerusform>
            <numerusform>ملخص %n ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary of %n responses</source>
        <translation>
            <numerusform>ملخص %n ردّ</numerusform>
            <numerusform>ملخص ردّ واحد</numerusform>
            <numerusform>ملخص ردّين</numerusform>
            <numerusform>ملخص %n ردود</numerusform>
            <numerusform>ملخص %n ردًّا</numerusform>
            <numerusform>ملخص %n ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary of %1 of %n response</source>
        <translation>
            <numerusform>ملخص %1 من أصل %n ردّ</numerusform>
            <numerusform>ملخص %1 من أصل ردّ واحد</numerusform>
            <numerusform>ملخص %1 من أصل ردّين</numerusform>
            <numerusform>ملخص %1 من أصل %n ردود</numerusform>
            <numerusform>ملخص %1 من أصل %n ردًّا</numerusform>
            <numerusform>ملخص %1 من أصل %n ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Summary of %1 of %n responses</source>
        <translation>
            <numerusform>ملخص %1 من أصل %n ردّ</numerusform>
            <numerusform>ملخص %1 من أصل ردّ واحد</numerusform>
            <numerusform>ملخص %1 من أصل ردّين</numerusform>
            <numerusform>ملخص %1 من أصل %n ردود</numerusform>
            <numerusform>ملخص %1 من أصل %n ردًّا</numerusform>
            <numerusform>ملخص %1 من أصل %n ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average %1 · %n response</source>
        <translation>
            <numerusform>المتوسط %1 · %n ردّ</numerusform>
            <numerusform>المتوسط %1 · ردّ واحد</numerusform>
            <numerusform>المتوسط %1 · ردّان</numerusform>
            <numerusform>المتوسط %1 · %n ردود</numerusform>
            <numerusform>المتوسط %1 · %n ردًّا</numerusform>
            <numerusform>المتوسط %1 · %n ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average %1 · %n responses</source>
        <translation>
            <numerusform>المتوسط %1 · %n ردّ</numerusform>
            <numerusform>المتوسط %1 · ردّ واحد</numerusform>
            <numerusform>المتوسط %1 · ردّان</numerusform>
            <numerusform>المتوسط %1 · %n ردود</numerusform>
            <numerusform>المتوسط %1 · %n ردًّا</numerusform>
            <numerusform>المتوسط %1 · %n ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%n response&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;لا ردود&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;ردّ واحد&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;ردّان&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n ردود&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n ردًّا&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n ردّ&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%n responses&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;لا ردود&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;ردّ واحد&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;ردّان&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n ردود&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n ردًّا&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%n ردّ&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 of %n response&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;%1 من أصل %n ردّ&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل ردّ واحد&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل ردّين&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل %n ردود&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل %n ردًّا&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل %n ردّ&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 of %n responses&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;b&gt;%1 من أصل %n ردّ&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل ردّ واحد&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل ردّين&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل %n ردود&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل %n ردًّا&lt;/b&gt;</numerusform>
            <numerusform>&lt;b&gt;%1 من أصل %n ردّ&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n response to %1</source>
        <translation>
            <numerusform>صُدِّر %n ردّ إلى %1</numerusform>
            <numerusform>صُدِّر ردّ واحد إلى %1</numerusform>
            <numerusform>صُدِّر ردّان إلى %1</numerusform>
            <numerusform>صُدِّرت %n ردود إلى %1</numerusform>
            <numerusform>صُدِّر %n ردًّا إلى %1</numerusform>
            <numerusform>صُدِّر %n ردّ إلى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n responses to %1</source>
        <translation>
            <numerusform>صُدِّر %n ردّ إلى %1</numerusform>
            <numerusform>صُدِّر ردّ واحد إلى %1</numerusform>
            <numerusform>صُدِّر ردّان إلى %1</numerusform>
            <numerusform>صُدِّرت %n ردود إلى %1</numerusform>
            <numerusform>صُدِّر %n ردًّا إلى %1</numerusform>
            <numerusform>صُدِّر %n ردّ إلى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln response</source>
        <translation>
            <numerusform>لا ردود</numerusform>
            <numerusform>ردّ واحد</numerusform>
            <numerusform>ردّان</numerusform>
            <numerusform>%Ln ردود</numerusform>
            <numerusform>%Ln ردًّا</numerusform>
            <numerusform>%Ln ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln responses</source>
        <translation>
            <numerusform>لا ردود</numerusform>
            <numerusform>ردّ واحد</numerusform>
            <numerusform>ردّان</numerusform>
            <numerusform>%Ln ردود</numerusform>
            <numerusform>%Ln ردًّا</numerusform>
            <numerusform>%Ln ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln without a date</source>
        <translation>
            <numerusform>%Ln ردّ بلا تاريخ</numerusform>
            <numerusform>ردّ واحد بلا تاريخ</numerusform>
            <numerusform>ردّان بلا تاريخ</numerusform>
            <numerusform>%Ln ردود بلا تاريخ</numerusform>
            <numerusform>%Ln ردًّا بلا تاريخ</numerusform>
            <numerusform>%Ln ردّ بلا تاريخ</numerusform>
        </translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>عوامل التصفية</translation>
    </message>
    <message>
        <source>Public link</source>
        <translation>الرابط العام</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>نُسخ الرابط</translation>
    </message>
    <message>
        <source>Share the form&apos;s public link to collect responses:</source>
        <translation>شارك الرابط العام للنموذج لجمع الردود:</translation>
    </message>
    <message>
        <source>Publish to start collecting responses.</source>
        <translation>انشر النموذج لتبدأ في جمع الردود.</translation>
    </message>
    <message>
        <source>Click an answer to show only the responses that gave it</source>
        <translation>انقر على إجابة لعرض الردود التي تتضمنها فقط</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ولا غيرها</numerusform>
            <numerusform>وواحدة أخرى</numerusform>
            <numerusform>واثنتان أخريان</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Show every answer to this question in the table</source>
        <translation>عرض كل الإجابات على هذا السؤال في الجدول</translation>
    </message>
    <message>
        <source>any answer</source>
        <translation>أي إجابة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>text: ‘%1’</source>
        <translation>النص: «%1»</translation>
    </message>
    <message>
        <source>Remove filter %1</source>
        <translation>إزالة عامل التصفية %1</translation>
    </message>
    <message>
        <source>Remove this filter: %1</source>
        <translation>إزالة عامل التصفية هذا: %1</translation>
    </message>
    <message>
        <source>The report can include the answers to email questions. They identify people: leave them out of a report that is passed around.</source>
        <translation>يمكن أن يتضمن التقرير الإجابات على أسئلة البريد الإلكتروني. هذه الإجابات تكشف هوية الأشخاص: احذفها من تقرير سيُتداول.</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>حذفها</translation>
    </message>
    <message>
        <source>Include them</source>
        <translation>تضمينها</translation>
    </message>
    <message>
        <source>Ctrl+Up sorts by the current column, Ctrl+Down in reverse</source>
        <translation>Ctrl+سهم لأعلى يرتّب حسب العمود الحالي، وCtrl+سهم لأسفل بالعكس</translation>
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
        <translation>تعذّر تحميل الردود.</translation>
    </message>
</context>
<context>
    <name>ResponsesReport</name>
    <message>
        <source>People could choose several, so shares can add up to more than 100%.</source>
        <translation>كان بإمكان المشاركين اختيار أكثر من خيار، لذا قد يتجاوز مجموع النسب 100%.</translation>
    </message>
    <message>
        <source>No responses yet.</source>
        <translation>لا توجد ردود بعد.</translation>
    </message>
    <message>
        <source>Report of %1</source>
        <translation>تقرير بتاريخ %1</translation>
    </message>
    <message>
        <source>Responses over time</source>
        <translation>الردود بمرور الوقت</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more answer</source>
        <translation>
            <numerusform>… و%n إجابة أخرى</numerusform>
            <numerusform>… وإجابة أخرى واحدة</numerusform>
            <numerusform>… وإجابتان أخريان</numerusform>
            <numerusform>… و%n إجابات أخرى</numerusform>
            <numerusform>… و%n إجابةً أخرى</numerusform>
            <numerusform>… و%n إجابة أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more answers</source>
        <translation>
            <numerusform>… و%n إجابة أخرى</numerusform>
            <numerusform>… وإجابة أخرى واحدة</numerusform>
            <numerusform>… وإجابتان أخريان</numerusform>
            <numerusform>… و%n إجابات أخرى</numerusform>
            <numerusform>… و%n إجابةً أخرى</numerusform>
            <numerusform>… و%n إجابة أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %1 of %n answers.</source>
        <translation>
            <numerusform>أول %1 من أصل %n إجابة.</numerusform>
            <numerusform>أول %1 من أصل إجابة واحدة.</numerusform>
            <numerusform>أول %1 من أصل إجابتين.</numerusform>
            <numerusform>أول %1 من أصل %n إجابات.</numerusform>
            <numerusform>أول %1 من أصل %n إجابةً.</numerusform>
            <numerusform>أول %1 من أصل %n إجابة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers left out: email addresses identify people.</source>
        <translation>حُذفت الإجابات: عناوين البريد الإلكتروني تكشف هوية الأشخاص.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln response</source>
        <translation>
            <numerusform>لا ردود</numerusform>
            <numerusform>ردّ واحد</numerusform>
            <numerusform>ردّان</numerusform>
            <numerusform>%Ln ردود</numerusform>
            <numerusform>%Ln ردًّا</numerusform>
            <numerusform>%Ln ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln responses</source>
        <translation>
            <numerusform>لا ردود</numerusform>
            <numerusform>ردّ واحد</numerusform>
            <numerusform>ردّان</numerusform>
            <numerusform>%Ln ردود</numerusform>
            <numerusform>%Ln ردًّا</numerusform>
            <numerusform>%Ln ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln response</source>
        <translation>
            <numerusform>%1 من أصل %Ln ردّ</numerusform>
            <numerusform>%1 من أصل ردّ واحد</numerusform>
            <numerusform>%1 من أصل ردّين</numerusform>
            <numerusform>%1 من أصل %Ln ردود</numerusform>
            <numerusform>%1 من أصل %Ln ردًّا</numerusform>
            <numerusform>%1 من أصل %Ln ردّ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln responses</source>
        <translation>
            <numerusform>%1 من أصل %Ln ردّ</numerusform>
            <numerusform>%1 من أصل ردّ واحد</numerusform>
            <numerusform>%1 من أصل ردّين</numerusform>
            <numerusform>%1 من أصل %Ln ردود</numerusform>
            <numerusform>%1 من أصل %Ln ردًّا</numerusform>
            <numerusform>%1 من أصل %Ln ردّ</numerusform>
        </translation>
    </message>
    <message>
        <source>Filtered by %1</source>
        <translation>مصفّى حسب %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>ResponsesTableModel</name>
    <message>
        <source>Submitted</source>
        <translation>وقت الإرسال</translation>
    </message>
</context>
<context>
    <name>RowDrag</name>
    <message>
        <source>Drag to move</source>
        <translation>اسحب للنقل</translation>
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
        <translation>هل تريد حفظ التغييرات في «%1»؟</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t saved yet: the service can&apos;t be reached.</source>
        <translation>لم يُحفظ «%1» بعد: تعذّر الوصول إلى الخدمة.</translation>
    </message>
    <message>
        <source>Save when back</source>
        <translation>الحفظ عند عودة الخدمة</translation>
    </message>
    <message numerus="yes">
        <source>%n form isn&apos;t saved yet: the service can&apos;t be reached. Its edits stay in a draft on this computer, offered when you open it again.</source>
        <translation>
            <numerusform>لا نماذج تنتظر الحفظ.</numerusform>
            <numerusform>نموذج واحد لم يُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاته في مسودة على هذا الحاسوب، وتُعرض عليك حين تفتحه مجددًا.</numerusform>
            <numerusform>نموذجان لم يُحفظا بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتهما في مسودتين على هذا الحاسوب، وتُعرض عليك حين تفتحهما مجددًا.</numerusform>
            <numerusform>%n نماذج لم تُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتها في مسودات على هذا الحاسوب، وتُعرض عليك حين تفتحها مجددًا.</numerusform>
            <numerusform>%n نموذجًا لم تُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتها في مسودات على هذا الحاسوب، وتُعرض عليك حين تفتحها مجددًا.</numerusform>
            <numerusform>%n نموذج لم تُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتها في مسودات على هذا الحاسوب، وتُعرض عليك حين تفتحها مجددًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n forms aren&apos;t saved yet: the service can&apos;t be reached. Their edits stay in drafts on this computer, offered when you open them again.</source>
        <translation>
            <numerusform>لا نماذج تنتظر الحفظ.</numerusform>
            <numerusform>نموذج واحد لم يُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاته في مسودة على هذا الحاسوب، وتُعرض عليك حين تفتحه مجددًا.</numerusform>
            <numerusform>نموذجان لم يُحفظا بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتهما في مسودتين على هذا الحاسوب، وتُعرض عليك حين تفتحهما مجددًا.</numerusform>
            <numerusform>%n نماذج لم تُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتها في مسودات على هذا الحاسوب، وتُعرض عليك حين تفتحها مجددًا.</numerusform>
            <numerusform>%n نموذجًا لم تُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتها في مسودات على هذا الحاسوب، وتُعرض عليك حين تفتحها مجددًا.</numerusform>
            <numerusform>%n نموذج لم تُحفظ بعد: تعذّر الوصول إلى الخدمة. تبقى تعديلاتها في مسودات على هذا الحاسوب، وتُعرض عليك حين تفتحها مجددًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore unsaved changes from %1?</source>
        <translation>هل تريد استعادة التغييرات غير المحفوظة من %1؟</translation>
    </message>
    <message>
        <source>The form was changed on the service since then; restoring replaces those changes when you save.</source>
        <translation>تغيّر النموذج في الخدمة منذ ذلك الحين؛ إن استعدتها فسيستبدل الحفظ تلك التغييرات.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Keep as drafts</source>
        <translation>الاحتفاظ بها مسودات</translation>
    </message>
</context>
</TS>
