#pragma once

#include "document/formcontent.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

// The open form: its content as edited, and the base it was opened or last saved as. Undo
// commands change it through the edit functions below; views follow its signals. Every edit
// signal is emitted after the content changed, with indexes valid at that moment.
//
// "Modified" is the content differing from the base as the service would store it (hidden or
// untrimmed options aside); it is kept up to date on each edit, so asking costs nothing.
class FormDocument : public QObject {
    Q_OBJECT
public:
    // The texts of a form: title and description, and each question's text and options.
    enum class Text { Title, Description, Label, Options };
    Q_ENUM(Text)
    // Where a view should take the user after a change it did not make itself (undo, redo).
    enum class Place { Title, Description, Label, Type, Required, Options, WhereRemoved };
    Q_ENUM(Place)

    explicit FormDocument(QObject* parent = nullptr);

    // --- The open form and its base.
    // A form record from the service becomes the content and its base; emits reset. The open
    // form opened again keeps the options text as typed of each question the record holds alike.
    void open(const QString& id, const QJsonObject& record);
    // Whatever is shown stays, but no form is open any more: no id, nothing unsaved.
    void forget();
    bool isOpen() const { return !formId.isEmpty(); }
    QString id() const { return formId; }
    QString shareToken() const { return token; }
    bool isPublished() const { return current.published; }
    // The service's revision of the base; empty when the service keeps none. A save sends it, so
    // a form changed elsewhere since is not overwritten.
    QString revision() const { return baseRevision; }
    void setRevision(const QString& revision) { baseRevision = revision; }
    // The published state and link token the service answered a save with (content and base).
    void setPublication(bool published, const QString& shareToken);

    const FormContent& content() const { return current; }
    const FormContent& base() const { return saved; }
    bool isModified() const { return modified; }
    // The service now holds sent: it becomes the base. Content edited since stays modified.
    void markSaved(const FormContent& sent);
    // Replaces the content as a whole (a restored draft, a merge result); the base stays.
    void resetContent(const FormContent& content);
    // Replaces the base alone (the service's record a merge was made on).
    void setBase(const FormContent& base);

    // --- Questions and texts.
    int questionCount() const { return int(current.questions.size()); }
    const QuestionContent& question(int index) const { return current.questions.at(index); }
    // The question's index; -1 when there is none of that id.
    int indexOf(const QString& questionId) const;
    // index is the question's for Label and Options, ignored otherwise.
    QString text(Text which, int index = -1) const;

    // Each edit emits its signal only when something changed.
    void setText(Text which, int index, const QString& text);
    void setType(int index, const QString& type);
    void setRequired(int index, bool required);
    void insertQuestion(int index, const QuestionContent& question);
    void removeQuestion(int index);
    void moveQuestion(int from, int to);

    // Asks the views to take the user to place (index: the question's, or where it was).
    void requestFocus(Place place, int index = -1);

    // --- Drafts: the question records with each question's options text as typed, hidden or
    // not ("options_text"), and back. Records without it read as the service's.
    QJsonArray draftFields() const;
    static FormContent fromDraft(const QString& title, const QString& description,
                                 const QJsonArray& fields);
    // The digest drafts keep of the base, to tell whether the service's record changed since
    // (worked out once per base, when first asked).
    QByteArray baseDigest() const;

signals:
    void textChanged(FormDocument::Text which, int index);
    void typeChanged(int index);
    void requiredChanged(int index);
    void questionInserted(int index);
    void questionRemoved(int index);
    void questionMoved(int from, int to);
    // The whole content was replaced (opened, restored, merged): views show it anew.
    void contentReset();
    void publicationChanged();
    void modifiedChanged(bool modified);
    void focusRequested(FormDocument::Place place, int index);

private:
    // Base questions by id, and which current questions differ from theirs.
    void indexBase();
    void noteQuestion(int index);
    void noteOrder();
    void recountAll();
    void updateModified();

    QString formId;
    QString token;
    QString baseRevision;
    FormContent current;
    FormContent saved;
    QHash<QString, int> baseIndex;
    mutable QByteArray digest;
    QSet<QString> dirtyQuestions;
    bool orderDiffers = false;
    bool modified = false;
};
