// The team server from the window, against the real PostgreSQL cluster the
// fixture started: File > Team Server... set and tested, Publish to Team
// Server... of a document with changes, Open from Team Server... chosen by
// company and by name, Cancel while a publish waits for another, and a
// server that does not answer.
#include "WindowFixture.h"
#include "server/TestCluster.h"

#include "gui/CommandIds.h"
#include "gui/TeamServerDialog.h"
#include "gui/TeamServerLinksDialog.h"
#include "gui/ViewControlIds.h"
#include "support/TestDatabaseBuilder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace CommandIds;
using namespace ViewControlIds;

namespace {

class TeamServerWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(cluster_.open(&error)) << error.toStdString();
        server_ = cluster_.freshDatabaseForThisTest(QStringLiteral("w_"));
        ASSERT_EQ(cli({"server-init", "--server", server_}), 0);
        qunsetenv("FIBROLOG_SERVER");
        // The progress shows at once, so the test can reach its Cancel.
        jobDialogDelayMs_ = 0;
        WindowTest::SetUp();
    }

    QString sql(const QString& conninfo, const QString& statement)
    {
        return cluster_.sql(conninfo, statement);
    }
    QString sql(const QString& statement) { return sql(server_, statement); }

    int cli(const QStringList& arguments, QString* out = nullptr)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FIBROLOG_SERVER"));
        env.insert(QStringLiteral("FIBROLOG_SHARED_STANDARDS"),
                   path(QStringLiteral("no-shared-standards.mdb")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(FIBROLOG_CLI_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        if (out)
            *out = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QJsonObject info()
    {
        QString out;
        cli({"server-info", "--server", server_, "--json"}, &out);
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }

    // The rows of a test database's export, the header left out, sorted.
    QStringList csvRows(const QString& file)
    {
        const QString csv = file + QStringLiteral(".csv");
        QFile::remove(csv);
        cli({"export-csv", file, csv});
        QStringList rows = QString::fromUtf8(fileBytes(csv)).split('\n', Qt::SkipEmptyParts);
        rows.removeFirst();
        rows.sort();
        return rows;
    }

    // Two companies, three links, circuits that pass and fail.
    QString makeLinks()
    {
        const QString file = path("links.mdb");
        TestDatabaseBuilder builder(file);
        const RecordId west = builder.addCompany("Westside Fibre", "SN:P1", "2.10", "555-0101");
        const RecordId harbour = builder.addCompany("Harbour Networks", "SN:P2", "2.10", "555-0202");
        for (const auto& [name, company, powers] :
             {std::tuple{"Riser A", west, std::vector<float>{-21.0f, -29.5f}},
              std::tuple{"Riser B", west, std::vector<float>{-22.5f}},
              std::tuple{"Tower 50%", harbour, std::vector<float>{-20.5f, -35.0f}}}) {
            TestDatabaseBuilder::Site site;
            site.name = name;
            site.company = company;
            const RecordId id = builder.addSite(site);
            int n = 0;
            for (float power : powers)
                builder.addFiber(id, QString::number(++n), 0, {power, 0, 0, 0, 0});
        }
        return file;
    }

    // Runs `act` on the modal dialog of type D once `command` has opened it
    // (after the progress of what it reads first).
    template <typename D>
    void withDialog(int command, const std::function<void(D&)>& act)
    {
        bool reached = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
            if (!dialog || reached)
                return;
            reached = true;
            poll.stop();
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        trigger(command);
        EXPECT_TRUE(reached);
    }

    QString status() const { return frame_->statusPanes().messageText(); }

    TestCluster cluster_;
    QString server_;
};

// A TCP port that takes connections (the kernel completes them) and never answers.
class SilentServer
{
public:
    SilentServer()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(socket_, 4) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

template <typename W>
W* child(QWidget& dialog, const char* name)
{
    W* found = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void setText(QWidget& dialog, const char* name, const QString& text)
{
    QLineEdit* edit = child<QLineEdit>(dialog, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (text.isEmpty())
        edit->clear();
}

void click(QWidget& dialog, const char* name)
{
    QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton);
}

} // namespace

TEST_F(TeamServerWindowTest, SetTestPublishAndOpenLinksChosenByCompanyAndByName)
{
    // File > Team Server...: a server that is not there, a password, then the real one.
    withDialog<TeamServerDialog>(TeamServerSettings, [&](TeamServerDialog& dialog) {
        auto outcome = [&] { return child<QLabel>(dialog, "teamServerOutcome")->text(); };
        setText(dialog, "teamServerAddress", "host=" + path("no-such-socket") + " dbname=x");
        click(dialog, "teamServerTest");
        EXPECT_TRUE(outcome().startsWith("Not connected: cannot connect to the team server"))
            << outcome().toStdString();
        setText(dialog, "teamServerAddress", "postgresql://installer:secret@localhost/fibrolog");
        click(dialog, "teamServerTest");
        EXPECT_TRUE(outcome().contains("carries a password")) << outcome().toStdString();
        click(dialog, "c1"); // refused: the dialog stays, saying why
        EXPECT_TRUE(dialog.isVisible());
        setText(dialog, "teamServerAddress", server_);
        click(dialog, "teamServerTest");
        EXPECT_EQ(outcome(), "Connected: schema 1, 0 links, 0 circuits");
        screenshot(dialog, "team-server-dialog");
        click(dialog, "c1");
    });
    EXPECT_EQ(settings_->value("TeamServer/Address").toString(), server_);

    // A document with a change: it is saved, then its links are published.
    const QString file = makeLinks();
    ASSERT_TRUE(frame_->openFile(file));
    trigger(ViewDetails);
    control<QLineEdit>(kLinkComment)->setFocus();
    QTest::keyClicks(control<QLineEdit>(kLinkComment), "north shaft");
    EXPECT_TRUE(document().isModified());
    trigger(PublishToTeamServer);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(status(), "Published 3 links, 5 circuits; 0 replaced");
    EXPECT_EQ(sql("SELECT string_agg(comment, ',') FROM links WHERE comment IS NOT NULL"), "north shaft");
    EXPECT_EQ(info().value("links").toInt(), 3);
    const QStringList published = csvRows(file);
    ASSERT_EQ(published.size(), 5);

    // Open from Team Server..., chosen by company, then by name: the new,
    // untitled document holds exactly those links, evaluated as published.
    struct Choice
    {
        const char* field;
        QString text;
        QStringList links;
    };
    for (const Choice& choice : {Choice{"teamServerCompany", "westside", {"Riser A", "Riser B"}},
                                 Choice{"teamServerName", "r 50%", {"Tower 50%"}}}) {
        SCOPED_TRACE(choice.text.toStdString());
        withDialog<TeamServerLinksDialog>(OpenFromTeamServer, [&](TeamServerLinksDialog& dialog) {
            auto* links = child<QTreeWidget>(dialog, "teamServerLinks");
            EXPECT_EQ(links->topLevelItemCount(), 3);
            EXPECT_EQ(links->topLevelItem(0)->text(0), "Harbour Networks");
            setText(dialog, choice.field, choice.text);
            click(dialog, "teamServerSearch");
            ASSERT_EQ(links->topLevelItemCount(), choice.links.size());
            links->selectAll();
            EXPECT_EQ(child<QLabel>(dialog, "teamServerCount")->text(),
                      QStringLiteral("%1 of %1 links selected").arg(choice.links.size()));
            screenshot(dialog, "team-server-open");
            click(dialog, "c1");
        });
        EXPECT_TRUE(document().isModified());
        EXPECT_TRUE(QFileInfo(document().pathName()).fileName().isEmpty() ||
                    !QFileInfo::exists(document().pathName()));
        QStringList shown;
        for (int i = 0; i < document().circuits().count(); ++i)
            shown << document().circuits().recordAt(i).linkId;
        shown.removeDuplicates();
        shown.sort();
        EXPECT_EQ(shown, choice.links);

        // Save asks where it goes; the saved file evaluates as the published one.
        const QString saved = path(choice.links.first().left(5) + ".mdb");
        prompt_.addSaveFileName(saved);
        trigger(FileSave);
        ASSERT_TRUE(QFile::exists(saved));
        QStringList expected;
        for (const QString& row : published) {
            for (const QString& link : choice.links) {
                if (row.startsWith(link + ","))
                    expected << row;
            }
        }
        EXPECT_EQ(csvRows(saved), expected);
    }
}

TEST_F(TeamServerWindowTest, CancelWhileWaitingForAnotherPublishAndAServerThatDoesNotAnswer)
{
    settings_->setValue("TeamServer/Address", server_);
    ASSERT_TRUE(frame_->openFile(makeLinks()));
    const QJsonObject before = info();

    // Another publisher holds the lock: the progress says so, Cancel stops
    // the wait while the lock is still held, and nothing lands.
    QProcess locker;
    locker.start(cluster_.psqlPath(), {"-X", "-q", "-A", "-t", "-d", server_});
    ASSERT_TRUE(locker.waitForStarted());
    locker.write("BEGIN; SELECT pg_advisory_xact_lock(7270110002); SELECT 'locked';\n");
    while (!locker.readAllStandardOutput().contains("locked"))
        ASSERT_TRUE(locker.waitForReadyRead(30000));
    const QString waiting = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = "
                                           "'Lock' AND query LIKE 'SELECT pg_advisory_xact_lock%'");
    QString progressText;
    QTimer watcher;
    watcher.setInterval(100);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || !progressText.isEmpty() || sql(waiting) != "1")
            return;
        // The report the worker sent before it began to wait.
        QCoreApplication::processEvents();
        progressText = progress->labelText();
        screenshot(*progress, "team-server-progress");
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watcher.start();
    trigger(PublishToTeamServer);
    watcher.stop();
    EXPECT_EQ(progressText, "Waiting for another publish to finish");
    EXPECT_EQ(status(), "Cancelled; the team server was not changed.");
    EXPECT_EQ(sql(waiting), "0");
    locker.write("COMMIT;\n");
    locker.closeWriteChannel();
    ASSERT_TRUE(locker.waitForFinished(30000));
    EXPECT_EQ(info(), before);
    EXPECT_EQ(sql("SELECT count(*) FROM publications"), "0");

    // A server that takes the connection and never answers: the window goes
    // on (its timers tick) until libpq's connect_timeout, then says why.
    const SilentServer silent;
    ASSERT_GT(silent.port(), 0);
    settings_->setValue(
        "TeamServer/Address",
        QStringLiteral("host=127.0.0.1 port=%1 dbname=x connect_timeout=2").arg(silent.port()));
    int ticks = 0;
    QTimer ticking;
    ticking.setInterval(50);
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start();
    trigger(PublishToTeamServer);
    ticking.stop();
    EXPECT_GT(ticks, 20);
    ASSERT_FALSE(prompt_.exchanges().isEmpty());
    EXPECT_EQ(prompt_.exchanges().last().kind, "message");
    EXPECT_EQ(
        prompt_.exchanges().last().text,
        "The links were not published on the team server:\ncannot connect to the team server: no answer "
        "within 2 seconds (nothing was published)");
}
