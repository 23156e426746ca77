/*
 * Edits the "contactFolders" setting for the settings rows. `addFolder` turns a local file URL or
 * a plain path into a path and lets `Contacts::addedFolder` check it against the current list. The
 * setting is written only when no problem is found; otherwise a translated message naming the path
 * is returned. `removeFolder` drops every copy of a path. Both do nothing while no `Settings` is
 * set.
 */
#include "ContactFoldersController.h"

#include "places/ContactFolders.h"
#include "settings/Settings.h"

#include <QUrl>
#include <QtDebug>

ContactFoldersController::ContactFoldersController(QObject* parent)
    : QObject(parent)
{
}

void ContactFoldersController::setSettings(Settings* settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}

QString ContactFoldersController::addFolder(const QVariant& folder)
{
    if (!m_settings)
        return {};
    // A folder dialog hands over a file URL. Anything else, including a non-local URL, is taken as
    // its text.
    const QString path = folder.canConvert<QUrl>() && folder.toUrl().isLocalFile() ? folder.toUrl().toLocalFile()
                                                                                    : folder.toString();
    const Contacts::FolderAddition added = Contacts::addedFolder(m_settings->contactFolders(), path);
    switch (added.problem) {
    case Contacts::FolderProblem::None:
        m_settings->setContactFolders(added.folders);
        return {};
    case Contacts::FolderProblem::NotAFolder:
        qInfo().noquote() << "Contact folder refused, not a folder:" << path;
        return qtTrId("CONTACT_FOLDER_NOT_A_FOLDER").arg(path);
    case Contacts::FolderProblem::Unreadable:
        qInfo().noquote() << "Contact folder refused, not readable:" << path;
        return qtTrId("CONTACT_FOLDER_UNREADABLE").arg(path);
    case Contacts::FolderProblem::AlreadyAdded:
        return qtTrId("CONTACT_FOLDER_ALREADY_ADDED").arg(path);
    }
    // Reached only for a `problem` value that none of the cases names.
    return {};
}

void ContactFoldersController::removeFolder(const QString& path)
{
    if (!m_settings)
        return;
    QStringList folders = m_settings->contactFolders();
    // `removeAll` returns how many entries it removed, so the setting is written only when the
    // path was actually listed.
    if (folders.removeAll(path) > 0)
        m_settings->setContactFolders(folders);
}
