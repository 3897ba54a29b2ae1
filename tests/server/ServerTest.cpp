// The team server through the real fibrolog-cli against the real PostgreSQL
// cluster the fixture started: set-up and refusals, the round trip of every
// sample, re-publishing and publishers at once, a publish killed midway.
#include "TestCluster.h"
#include "cli/CliApp.h"
#include "support/TestDatabaseBuilder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace {

struct CliResult
{
    int status = -1;
    QString out;
    QString err;
};

QString sample(const QString& name)
{
    return QStringLiteral(FIBROLOG_TEST_DATA_DIR "/") + name;
}

class ServerTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(cluster_.open(&error)) << error.toStdString();
        // A database of this test's own on the shared cluster.
        server_ = cluster_.freshDatabaseForThisTest(QStringLiteral("t_"));
        database_ = server_.section(QStringLiteral("dbname="), 1);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.remove(QStringLiteral("FIBROLOG_SERVER"));
        env_.insert(QStringLiteral("FIBROLOG_SHARED_STANDARDS"),
                    path(QStringLiteral("no-shared-standards.mdb")));
        env_.insert(QStringLiteral("PGPASSFILE"), path(QStringLiteral("no-pgpass")));
    }

    // psql's unaligned output of one statement, run as the cluster's admin.
    QString sql(const QString& conninfo, const QString& statement)
    {
        return cluster_.sql(conninfo, statement);
    }
    QString sql(const QString& statement) { return sql(server_, statement); }

    QProcess* start(const QStringList& arguments, const QProcessEnvironment& env)
    {
        auto* process = new QProcess;
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(FIBROLOG_CLI_PATH), arguments);
        return process;
    }

    static CliResult finish(QProcess* process)
    {
        EXPECT_TRUE(process->state() == QProcess::NotRunning || process->waitForFinished(120000));
        CliResult run;
        run.status = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        run.out = QString::fromUtf8(process->readAllStandardOutput());
        run.err = QString::fromUtf8(process->readAllStandardError());
        delete process;
        return run;
    }

    CliResult cli(const QStringList& arguments) { return finish(start(arguments, env_)); }
    CliResult cli(const QStringList& arguments, const QProcessEnvironment& env)
    {
        return finish(start(arguments, env));
    }

    QJsonObject info()
    {
        return QJsonDocument::fromJson(cli({"server-info", "--server", server_, "--json"}).out.toUtf8())
            .object();
    }

    QString exportCsv(const QString& file)
    {
        const QString csv = file + QStringLiteral(".csv");
        QFile::remove(csv);
        const CliResult run = cli({"export-csv", file, csv});
        EXPECT_EQ(run.status, ExitOk) << run.err.toStdString();
        return QString::fromUtf8(fileBytes(csv));
    }

    // Imports a download into a test database of its own; false when the
    // sample is not one that imports.
    bool importSample(const QString& name, const QString& target, const QStringList& options = {})
    {
        QStringList arguments{"import", sample(name), target};
        if (name.endsWith(QLatin1String(".kavw"))) {
            QStringList link =
                options.isEmpty() ? QStringList{"--link-name", name, "--company", "North Cabling"} : options;
            if (!link.contains(QStringLiteral("--standard")))
                link += QStringList{"--standard", "2"};
            arguments += link + QStringList{"--fiber-type", "0", "--length-ft", "250",
                                            "--connectors", "2", "--splices",   "1"};
        }
        const CliResult run = cli(arguments);
        if (run.status != ExitOk && !options.isEmpty())
            ADD_FAILURE() << run.err.toStdString();
        return run.status == ExitOk;
    }

    TestCluster cluster_;
    QString database_;
    QString server_;
    QProcessEnvironment env_;
};

} // namespace

TEST_F(ServerTest, InitTwiceThenInfoAndEveryRefusal)
{
    // No schema yet: every command but server-init says so.
    const QRegularExpression oneLine(QStringLiteral("^fibrolog-cli: [^\n]+\n$"));
    const CliResult bare = cli({"server-info", "--server", server_});
    EXPECT_EQ(bare.status, ExitError);
    EXPECT_TRUE(bare.err.contains("has no Fibrolog schema: run fibrolog-cli server-init"))
        << bare.err.toStdString();

    const CliResult created = cli({"server-init", "--server", server_});
    ASSERT_EQ(created.status, ExitOk) << created.err.toStdString();
    EXPECT_TRUE(created.err.contains("created the team server's schema, version 1"))
        << created.err.toStdString();
    const CliResult again = cli({"server-init", "--server", server_});
    ASSERT_EQ(again.status, ExitOk) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains("version 1 already; nothing to do")) << again.err.toStdString();
    EXPECT_EQ(sql("SELECT version FROM fibrolog_schema"), "1");

    // The address may come from FIBROLOG_SERVER; the data go to standard output.
    QProcessEnvironment fromEnv = env_;
    fromEnv.insert(QStringLiteral("FIBROLOG_SERVER"), server_);
    const CliResult text = cli({"server-info"}, fromEnv);
    ASSERT_EQ(text.status, ExitOk) << text.err.toStdString();
    EXPECT_EQ(text.out, "schema 1\norganisations 0\nlinks 0\nfibers 0\ncustom_standards 0\n");
    EXPECT_EQ(
        info(),
        (QJsonObject{
            {"schema", 1}, {"organisations", 0}, {"links", 0}, {"fibers", 0}, {"custom_standards", 0}}));

    // A password on the command line is refused before any connection; a
    // wrong one from the password file is the server's refusal; the right
    // one logs in (and then finds this role may not read the tables).
    const QString passwordRole =
        cluster_.admin().section(' ', 0, 1) + " user=password_installer dbname=" + database_;
    writeFile(path("pgpass"), "*:*:*:password_installer:the-wrong-one\n");
    QFile::setPermissions(path("pgpass"), QFile::ReadOwner | QFile::WriteOwner);
    QProcessEnvironment wrong = env_;
    wrong.insert(QStringLiteral("PGPASSFILE"), path("pgpass"));
    const CliResult refusedLogin = cli({"server-info", "--server", passwordRole}, wrong);
    writeFile(path("pgpass-right"), "*:*:*:password_installer:the-right-one\n");
    QFile::setPermissions(path("pgpass-right"), QFile::ReadOwner | QFile::WriteOwner);
    QProcessEnvironment right = env_;
    right.insert(QStringLiteral("PGPASSFILE"), path("pgpass-right"));
    const CliResult loggedIn = cli({"server-info", "--server", passwordRole}, right);
    EXPECT_TRUE(loggedIn.err.contains("permission denied")) << loggedIn.err.toStdString();

    struct Refusal
    {
        QStringList arguments;
        QProcessEnvironment env;
        QString says;
    };
    const QString socket = cluster_.admin().section(' ', 0, 0).section('=', 1);
    const std::vector<Refusal> refusals = {
        {{"server-info", "--server", "host=" + path("no-such-socket") + " dbname=x"},
         env_,
         "cannot connect to the team server: connection to server on socket"},
        {{"server-info", "--server", "postgresql://fibrolog_admin:secret@localhost/" + database_},
         env_,
         "carries a password"},
        {{"publish", sample("lintel-v2_5.kav"), "--server", server_ + " password=secret"},
         env_,
         "carries a password"},
        {{"server-info", "--server", "dbname='unterminated"}, env_, "not a libpq connection string or URI"},
        {{"server-info"}, env_, "no team server given: use --server URI or set FIBROLOG_SERVER"},
        {{"server-info", "--server", passwordRole}, wrong, "password authentication failed for user"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.join(' ').toStdString());
        const CliResult run = cli(refusal.arguments, refusal.env);
        EXPECT_EQ(run.status, ExitError);
        EXPECT_TRUE(run.err.contains(refusal.says)) << run.err.toStdString();
        EXPECT_TRUE(oneLine.match(run.err).hasMatch()) << run.err.toStdString();
    }
    EXPECT_EQ(refusedLogin.status, ExitError);
    Q_UNUSED(socket);

    // A schema a later program made: refused by every command, changed by none.
    sql("UPDATE fibrolog_schema SET version = 2");
    ASSERT_TRUE(importSample("lintel-v2_5.kav", path("a.mdb")));
    for (const QStringList& arguments :
         {QStringList{"server-init"}, QStringList{"server-info"}, QStringList{"publish", path("a.mdb")},
          QStringList{"fetch", path("b.mdb")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliResult run = cli(arguments + QStringList{"--server", server_});
        EXPECT_EQ(run.status, ExitError);
        EXPECT_TRUE(run.err.contains("the team server's schema is version 2, newer than this program's (1)"))
            << run.err.toStdString();
        EXPECT_TRUE(oneLine.match(run.err).hasMatch()) << run.err.toStdString();
    }
    EXPECT_EQ(sql("SELECT version FROM fibrolog_schema"), "2");
    EXPECT_EQ(sql("SELECT count(*) FROM links"), "0");
    EXPECT_FALSE(QFile::exists(path("b.mdb")));
}

namespace {

QStringList sortedRows(const QString& csv)
{
    QStringList rows = csv.split('\n', Qt::SkipEmptyParts);
    rows.sort();
    return rows;
}

} // namespace

TEST_F(ServerTest, PublishedLinksFetchBackAsTheyWereEvaluated)
{
    ASSERT_EQ(cli({"server-init", "--server", server_}).status, ExitOk);

    // Every sample that imports, in one file: the fetched file exports the
    // same rows, to the last digit, as the published one.
    const QString published = path("samples.mdb");
    int imported = 0;
    for (const QString& name : QDir(QStringLiteral(FIBROLOG_TEST_DATA_DIR)).entryList({"*.kav", "*.kavw"}))
        imported += importSample(name, published) ? 1 : 0;
    EXPECT_GE(imported, 10);
    const CliResult publish = cli({"publish", published, "--server", server_});
    ASSERT_EQ(publish.status, ExitOk) << publish.err.toStdString();
    EXPECT_TRUE(publish.out.isEmpty());
    const QString fetched = path("samples.fetched.mdb");
    const CliResult fetch = cli({"fetch", fetched, "--server", server_});
    ASSERT_EQ(fetch.status, ExitOk) << fetch.err.toStdString();
    EXPECT_TRUE(fetch.out.isEmpty()) << fetch.out.toStdString();
    const QStringList publishedRows = sortedRows(exportCsv(published));
    EXPECT_GT(publishedRows.size(), imported);
    EXPECT_EQ(sortedRows(exportCsv(fetched)), publishedRows);
    sql("TRUNCATE links, organisations, custom_standards CASCADE");

    // A link whose name and company hold quotes, semicolons and percent
    // signs, judged by a custom standard of its file, beside a meter's link.
    const QString project = path("project.mdb");
    const QString planId = QStringLiteral("{guid {6b1f3c2e-9a4d-4e57-8c21-0d9e5f7a3b12}}");
    TestDatabaseBuilder(project).addStandard(0, "Riser Plan", planId, 0, "850nm", 0.1f, 3.3f, 0.7f, 0.3f);
    const QString awkward = QStringLiteral("O'Brien \"B\"; 100% -- x");
    ASSERT_TRUE(importSample(
        "corvina.kavw", project,
        {"--link-name", awkward, "--company", "Quote's; 50%", "--standard", "0", "--custom-id", planId}));
    ASSERT_TRUE(importSample("lintel-v2_5.kav", project));
    const CliResult publishProject = cli({"publish", project, "--server", server_});
    ASSERT_EQ(publishProject.status, ExitOk) << publishProject.err.toStdString();
    EXPECT_TRUE(publishProject.err.contains("; 0 replaced")) << publishProject.err.toStdString();
    // The file's own custom standard, and the one the Lintel meter sent
    // with its download.
    EXPECT_EQ(info().value("custom_standards").toInt(), 2);
    EXPECT_EQ(sql("SELECT string_agg(DISTINCT name, ',' ORDER BY name) FROM custom_standards"),
              "Custom Standard 0,Riser Plan");
    const QStringList projectRows = sortedRows(exportCsv(project));

    // Chosen by name (as the test database compares it) or by company: that
    // link alone, judged by its custom standard as before.
    for (const QStringList& choice : {QStringList{"--link", QStringLiteral("o'brien \"b\"; 100% -- X")},
                                      QStringList{"--company", "quote's; 50%"}}) {
        SCOPED_TRACE(choice.join(' ').toStdString());
        const QString one = path("one-" + QString::number(qHash(choice.join(' '))) + ".mdb");
        const CliResult fetch = cli(QStringList{"fetch", one, "--server", server_} + choice);
        ASSERT_EQ(fetch.status, ExitOk) << fetch.err.toStdString();
        EXPECT_TRUE(fetch.err.contains("fetched 1 link")) << fetch.err.toStdString();
        const QStringList rows = sortedRows(exportCsv(one));
        ASSERT_GT(rows.size(), 1);
        for (const QString& row : rows) {
            if (row.startsWith(QLatin1String("link_id,")))
                continue;
            EXPECT_TRUE(row.startsWith(QStringLiteral("\"O'Brien \"\"B\"\"; 100% -- x\",")))
                << row.toStdString();
            EXPECT_TRUE(row.contains(QLatin1String(",Riser Plan,"))) << row.toStdString();
            EXPECT_TRUE(projectRows.contains(row)) << row.toStdString();
        }
    }
    const CliResult none = cli({"fetch", path("none.mdb"), "--server", server_, "--since", "2999-01-01"});
    EXPECT_EQ(none.status, ExitError);
    EXPECT_TRUE(none.err.contains("no link on the team server matches")) << none.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("none.mdb")));

    // Into an existing file: merged as an import merges, its link measured
    // again replaced, the rest kept.
    const QString mine = path("mine.mdb");
    ASSERT_TRUE(importSample("lintel-v2_5.kav", mine));
    ASSERT_TRUE(importSample("pendra-v2_20.kav", mine));
    const QStringList mineRows = sortedRows(exportCsv(mine));
    const CliResult merged = cli({"fetch", mine, "--server", server_});
    ASSERT_EQ(merged.status, ExitOk) << merged.err.toStdString();
    EXPECT_TRUE(merged.err.contains("replaced 3 links measured again")) << merged.err.toStdString();
    QStringList expected = projectRows + mineRows;
    expected.removeDuplicates();
    expected.sort();
    EXPECT_EQ(sortedRows(exportCsv(mine)), expected);
}

TEST_F(ServerTest, RepublishReplacesAndPublishersAtOnceAllLand)
{
    ASSERT_EQ(cli({"server-init", "--server", server_}).status, ExitOk);
    ASSERT_TRUE(importSample("pendra-v2_20.kav", path("a.mdb")));
    ASSERT_TRUE(importSample("pendra-v2_20.kav", path("retest.mdb")));
    const CliResult first = cli({"publish", path("a.mdb"), "--server", server_});
    ASSERT_EQ(first.status, ExitOk) << first.err.toStdString();
    const QRegularExpression counts(
        QStringLiteral("published (\\d+) links?, (\\d+) circuits?; (\\d+) replaced\n"));
    const QRegularExpressionMatch firstCounts = counts.match(first.err);
    ASSERT_TRUE(firstCounts.hasMatch()) << first.err.toStdString();
    EXPECT_EQ(firstCounts.captured(3), "0");
    const QJsonObject once = info();

    // The same file again, and the same links measured again in another
    // file (other row ids): each replaces what is there.
    for (const QString& file : {path("a.mdb"), path("retest.mdb")}) {
        const CliResult again = cli({"publish", file, "--server", server_});
        ASSERT_EQ(again.status, ExitOk) << again.err.toStdString();
        EXPECT_EQ(counts.match(again.err).captured(3), firstCounts.captured(1)) << again.err.toStdString();
        EXPECT_EQ(info(), once);
    }
    EXPECT_EQ(exportCsv(path("a.mdb")), exportCsv(path("retest.mdb")));

    // Three publishers at once, two of them with the same links, several
    // rounds: every one lands, and no link is there twice.
    ASSERT_TRUE(importSample("lintel-v1_20.kav", path("x.mdb")));
    ASSERT_TRUE(importSample("lintel-v1_20.kav", path("x-again.mdb")));
    ASSERT_TRUE(importSample("lintel-v1_60.kav", path("y.mdb")));
    long long expectedLinks = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::vector<QProcess*> running;
        for (const QString& file : {path("x.mdb"), path("x-again.mdb"), path("y.mdb")})
            running.push_back(start({"publish", file, "--server", server_}, env_));
        long long landed = 0;
        for (QProcess* process : running) {
            const CliResult run = finish(process);
            EXPECT_EQ(run.status, ExitOk) << run.err.toStdString();
            landed += counts.match(run.err).captured(1).toLongLong();
        }
        if (round == 0)
            expectedLinks = sql("SELECT count(*) FROM links").toLongLong();
        EXPECT_EQ(sql("SELECT count(*) FROM links").toLongLong(), expectedLinks);
        EXPECT_GT(landed, 0);
    }
    EXPECT_EQ(sql("SELECT count(*) FROM publications"), QString::number(3 + 4 * 3));
    EXPECT_EQ(sql("SELECT count(*) FROM (SELECT identity_name, identity_date, identity_serial FROM links "
                  "GROUP BY 1, 2, 3 HAVING count(*) > 1) twice"),
              "0");
}

TEST_F(ServerTest, KilledPublishLeavesTheServerUnchanged)
{
    ASSERT_EQ(cli({"server-init", "--server", server_}).status, ExitOk);
    ASSERT_TRUE(importSample("lintel-v2_5.kav", path("a.mdb")));
    ASSERT_TRUE(importSample("pendra-v2_20.kav", path("b.mdb")));
    ASSERT_EQ(cli({"publish", path("a.mdb"), "--server", server_}).status, ExitOk);
    const QJsonObject before = info();

    // The test holds the publication log, so the publish waits at its last
    // statement with every link and circuit written inside its transaction.
    QProcess locker;
    locker.start(cluster_.psqlPath(), {"-X", "-q", "-A", "-t", "-d", server_});
    ASSERT_TRUE(locker.waitForStarted());
    locker.write("BEGIN; LOCK TABLE publications IN ACCESS EXCLUSIVE MODE; SELECT 'locked';\n");
    while (!locker.readAllStandardOutput().contains("locked"))
        ASSERT_TRUE(locker.waitForReadyRead(30000));

    QProcess* publish = start({"publish", path("b.mdb"), "--server", server_}, env_);
    const QString waiting = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = "
                                           "'Lock' AND query LIKE 'INSERT INTO publications%'");
    for (int tries = 0; sql(waiting) != "1"; ++tries) {
        ASSERT_LT(tries, 600) << "the publish never reached its last statement";
        QThread::msleep(100);
    }
    ::kill(static_cast<pid_t>(publish->processId()), SIGKILL);
    const CliResult killed = finish(publish);
    EXPECT_EQ(killed.status, -1);
    locker.write("COMMIT;\n");
    locker.closeWriteChannel();
    ASSERT_TRUE(locker.waitForFinished(30000));

    const QString gone =
        QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE query LIKE 'INSERT INTO publications%'");
    for (int tries = 0; sql(gone) != "0"; ++tries) {
        ASSERT_LT(tries, 600) << "the killed publish's session never ended";
        QThread::msleep(100);
    }
    EXPECT_EQ(info(), before);
    EXPECT_EQ(sql("SELECT count(*) FROM publications"), "1");
    // Nothing of it is left to stand in the way of the next publish.
    const CliResult next = cli({"publish", path("b.mdb"), "--server", server_});
    EXPECT_EQ(next.status, ExitOk) << next.err.toStdString();
    EXPECT_NE(info(), before);
}

TEST_F(ServerTest, CtrlCStopsAWaitingPublishOrFetchAndLeavesNothing)
{
    ASSERT_EQ(cli({"server-init", "--server", server_}).status, ExitOk);
    ASSERT_TRUE(importSample("lintel-v2_5.kav", path("a.mdb")));
    ASSERT_TRUE(importSample("pendra-v2_20.kav", path("b.mdb")));
    ASSERT_EQ(cli({"publish", path("a.mdb"), "--server", server_}).status, ExitOk);
    const QJsonObject before = info();

    // Each command waits for what the test holds (another publisher's lock,
    // the links table) when the signal comes; it must stop while the test
    // still holds it, change nothing and leave no temporary file.
    struct Case
    {
        QStringList arguments;
        QString hold;    // what the test's own session takes first
        QString waitsIn; // the start of the statement the command then waits in
        int signal;
        int status;
    };
    const std::vector<Case> cases = {
        {{"publish", path("b.mdb")},
         "SELECT pg_advisory_xact_lock(7270110002)",
         "SELECT pg_advisory_xact_lock",
         SIGINT,
         130},
        {{"fetch", path("fetched.mdb")},
         "LOCK TABLE links IN ACCESS EXCLUSIVE MODE",
         "DECLARE fetched_links",
         SIGINT,
         130},
        {{"publish", path("b.mdb")},
         "SELECT pg_advisory_xact_lock(7270110002)",
         "SELECT pg_advisory_xact_lock",
         SIGTERM,
         143},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments.join(' ').toStdString());
        QProcess locker;
        locker.start(cluster_.psqlPath(), {"-X", "-q", "-A", "-t", "-d", server_});
        ASSERT_TRUE(locker.waitForStarted());
        locker.write(("BEGIN; " + test.hold + "; SELECT 'locked';\n").toUtf8());
        while (!locker.readAllStandardOutput().contains("locked"))
            ASSERT_TRUE(locker.waitForReadyRead(30000));

        const QString temp = path("tmp-" + QString::number(&test - cases.data()));
        ASSERT_TRUE(QDir().mkpath(temp));
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("TMPDIR"), temp);
        QProcess* command = start(test.arguments + QStringList{"--server", server_}, env);
        const QString waiting =
            QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND query "
                           "LIKE '%1%'")
                .arg(test.waitsIn);
        for (int tries = 0; sql(waiting) != "1"; ++tries) {
            ASSERT_LT(tries, 600) << "the command never waited";
            QThread::msleep(100);
        }
        ::kill(static_cast<pid_t>(command->processId()), test.signal);
        // While the test still holds the lock: the command stopped waiting by itself.
        const bool ended = command->waitForFinished(10000);
        if (!ended)
            command->kill();
        const CliResult stopped = finish(command);
        ASSERT_TRUE(ended) << "the command went on waiting";
        EXPECT_EQ(stopped.status, test.status) << stopped.err.toStdString();
        EXPECT_TRUE(stopped.err.contains("Cancelled; nothing was changed.")) << stopped.err.toStdString();
        EXPECT_EQ(sql(waiting), "0");
        locker.write("COMMIT;\n");
        locker.closeWriteChannel();
        ASSERT_TRUE(locker.waitForFinished(30000));

        EXPECT_EQ(info(), before);
        EXPECT_EQ(sql("SELECT count(*) FROM publications"), "1");
        EXPECT_FALSE(QFile::exists(path("fetched.mdb")));
        EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
    }
}
