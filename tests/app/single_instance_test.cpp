// One copy per user: a second start hands over to the first and ends silently,
// a crashed copy's lock does not block, and a lock that cannot be had does not
// stop the program. The lock lives only in a folder no other user controls.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/private_runtime_folder.h"
#include "app/single_instance.h"
#include "app_test_support.h"

namespace {

// What stands where a folder is looked for.
enum class Place { Nothing, PrivateFolder, OpenFolder, OtherUsersFolder, File, LinkToPrivateFolder };
enum class Chosen { RuntimeFolder, OwnFolder, Refused };

// The user id of "nobody", which a test run as root lends a folder to.
uid_t otherUser()
{
    // When the system has no "nobody" entry, getpwnam returns null and a fixed id is used instead,
    // so the chown below still has an owner to give the folder to.
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

// False when the place needs another user and this test cannot give a file away.
bool make(Place place, const QString& path, const QString& privateFolder)
{
    // QFile::encodeName turns the path into the local 8-bit form that the POSIX calls take.
    const QByteArray name = QFile::encodeName(path);
    switch (place) {
    case Place::Nothing: return true;
    case Place::PrivateFolder: return mkdir(name, 0700) == 0;
    // The mode given to mkdir is reduced by the umask, so chmod then sets 0777 exactly, making the
    // folder open to every user.
    case Place::OpenFolder: return mkdir(name, 0700) == 0 && chmod(name, 0777) == 0;
    // Only root can give a file to another user, so for any other user this returns false and the
    // caller skips the row; the && chain stops before mkdir is even tried.
    case Place::OtherUsersFolder: return geteuid() == 0 && mkdir(name, 0700) == 0 && chown(name, otherUser(), -1) == 0;
    // Opening for writing creates an empty regular file, and the unnamed QFile closes it at the
    // end of the statement.
    case Place::File: return QFile(path).open(QIODevice::WriteOnly);
    // The link points at a folder of this user elsewhere, so a refusal shows that the link itself
    // is refused, not a bad target.
    case Place::LinkToPrivateFolder: return symlink(QFile::encodeName(privateFolder), name) == 0;
    }
    // Reached only for a value that no case names.
    return false;
}

bool openToOthers(const QString& path)
{
    // Any group or other bit counts, so a folder passes only when it carries the owner's
    // permissions alone.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    return QFileInfo(path).permissions() & others;
}

QString ownFolderIn(const QTemporaryDir& temporary)
{
    // The expected own folder is "brenno-" followed by the effective user id, inside the given
    // folder; for uid 1000 that is brenno-1000.
    return temporary.filePath(QStringLiteral("brenno-%1").arg(geteuid()));
}

}  // namespace

// Declared so that the enums can travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Chosen)

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // The second copy hands over to the first (which comes to the front) and ends.
    void secondCopyOfTheProgramEndsSilently()
    {
        QTemporaryDir home;
        const QProcessEnvironment environment = environmentOfUser(home);

        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(QStringLiteral(BRENNO_EXE));
        QVERIFY(first.waitForStarted());
        // Waiting until the lock file exists makes sure the first copy holds the lock before the
        // second starts; without this both could start at once.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath("UniqueName_Brenno2014.lock")), 20000);

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(BRENNO_EXE));
        // The second copy must end by itself within 20 s, so a copy that stayed open fails here.
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        // Ending silently means nothing at all on either output stream.
        QCOMPARE(second.readAllStandardOutput() + second.readAllStandardError(), QByteArray());
        QCOMPARE(first.state(), QProcess::Running);

        // The first copy does not end by itself, so it is killed and then waited for before its
        // QProcess goes away.
        first.kill();
        first.waitForFinished();
    }

    void lockFolderIsPrivateToTheUser_data()
    {
        QTest::addColumn<Place>("runtime");  // what XDG_RUNTIME_DIR names
        QTest::addColumn<Place>("own");      // what stands where Brenno's own folder goes
        QTest::addColumn<Chosen>("chosen");
        // The rule the rows follow: a runtime folder is used only when it is a private folder, and
        // anything else falls back to the own folder.
        QTest::newRow("private runtime folder") << Place::PrivateFolder << Place::Nothing << Chosen::RuntimeFolder;
        QTest::newRow("no runtime folder") << Place::Nothing << Place::Nothing << Chosen::OwnFolder;
        QTest::newRow("own folder made before") << Place::Nothing << Place::PrivateFolder << Chosen::OwnFolder;
        QTest::newRow("runtime folder open to all") << Place::OpenFolder << Place::Nothing << Chosen::OwnFolder;
        QTest::newRow("runtime folder of another user") << Place::OtherUsersFolder << Place::Nothing << Chosen::OwnFolder;
        QTest::newRow("runtime folder is a file") << Place::File << Place::Nothing << Chosen::OwnFolder;
        // An own folder that is not a private folder of this user is refused, not repaired or
        // replaced.
        QTest::newRow("own folder of another user") << Place::Nothing << Place::OtherUsersFolder << Chosen::Refused;
        QTest::newRow("own folder open to all") << Place::Nothing << Place::OpenFolder << Chosen::Refused;
        QTest::newRow("own folder is a file") << Place::Nothing << Place::File << Chosen::Refused;
        QTest::newRow("own folder is a link") << Place::Nothing << Place::LinkToPrivateFolder << Chosen::Refused;
    }

    void lockFolderIsPrivateToTheUser()
    {
        QFETCH(Place, runtime);
        QFETCH(Place, own);
        QFETCH(Chosen, chosen);
        QTemporaryDir temporary;
        // The link target lives in a separate temporary folder, outside the one the lookup is
        // given.
        QTemporaryDir elsewhere;
        const QString runtimePath = temporary.filePath("runtime");
        if (!make(runtime, runtimePath, elsewhere.path()) || !make(own, ownFolderIn(temporary), elsewhere.path()))
            QSKIP("only a test run as root can give a folder to another user");
        // For Nothing, no path is passed at all, as when XDG_RUNTIME_DIR is unset.
        const QByteArray xdgRuntimeDir = runtime == Place::Nothing ? QByteArray() : QFile::encodeName(runtimePath);

        const RuntimeFolder folder = privateRuntimeFolder(xdgRuntimeDir, temporary.path());
        // A refused row still reports the own folder's path, together with a problem.
        QCOMPARE(folder.path, chosen == Chosen::RuntimeFolder ? runtimePath : ownFolderIn(temporary));
        QCOMPARE(folder.problem.isEmpty(), chosen != Chosen::Refused);
        // A chosen own folder must exist afterwards, so it is made when absent, and it must be
        // open to no other user.
        if (chosen == Chosen::OwnFolder) {
            QVERIFY(QFileInfo(folder.path).isDir());
            QVERIFY(!openToOthers(folder.path));
        }
    }

    // Without a runtime folder the copies meet in Brenno's own folder.
    void withoutARuntimeFolderTheSecondCopyStillHandsOver()
    {
        QTemporaryDir home;
        QTemporaryDir temporary;
        QProcessEnvironment environment = environmentOfUser(home);
        environment.remove("XDG_RUNTIME_DIR");
        // Without XDG_RUNTIME_DIR and with TMPDIR set to a fresh folder, both copies must use the
        // own folder at the path ownFolderIn predicts.
        environment.insert("TMPDIR", temporary.path());

        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(QStringLiteral(BRENNO_EXE));
        QVERIFY(first.waitForStarted());
        const QString folder = ownFolderIn(temporary);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "/UniqueName_Brenno2014.lock"), 20000);
        QVERIFY(!openToOthers(folder));

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(BRENNO_EXE));
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void lockOfACrashedCopyIsTakenOver()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath("instance.lock");
        // A forked child holds the lock in a separate process, so that SIGKILL ends it like a
        // crash, with no cleanup.
        const pid_t holder = fork();
        if (holder == 0) {
            SingleInstance instance(path);
            if (instance.acquire() == SingleInstance::Outcome::Acquired)
                pause();
            // _exit skips the exit handlers inherited from the test process; the child gets here
            // at once only when it could not take the lock.
            _exit(1);
        }
        QTRY_VERIFY(QFile::exists(path));

        SingleInstance blocked(path);
        // While the child lives, a second attempt reports a running copy.
        QCOMPARE(blocked.acquire(), SingleInstance::Outcome::HeldByAnotherCopy);

        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        // The dead copy's file stays behind, yet the next attempt takes the lock, so the file's
        // presence alone is not read as a running copy.
        QVERIFY(QFile::exists(path));
        SingleInstance next(path);
        QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
    }

    // Nothing that merely stands in the lock's way passes for a running copy.
    void lockThatCannotBeHadIsNoRunningCopy()
    {
        QTemporaryDir directory;
        QVERIFY(QDir(directory.path()).mkdir("taken.lock"));
        // Two obstacles: a folder where the lock file goes, and a lock path whose parent folder
        // does not exist.
        for (const QString& path : {directory.filePath("taken.lock"), directory.filePath("missing/instance.lock")}) {
            SingleInstance instance(path);
            // Neither obstacle is taken for a running copy; each gives Unavailable together with a
            // stated reason.
            QCOMPARE(instance.acquire(), SingleInstance::Outcome::Unavailable);
            QVERIFY(!instance.failureReason().isEmpty());
        }
    }

    void programStartsAndSaysSoWhenTheLockCannotBeHad_data()
    {
        QTest::addColumn<bool>("folderOfAnotherUser");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("something in the lock's place") << false << QByteArray("no lock file is in its place");
        QTest::newRow("own folder of another user") << true << QByteArray("belongs to another user");
    }

    void programStartsAndSaysSoWhenTheLockCannotBeHad()
    {
        QFETCH(bool, folderOfAnotherUser);
        QFETCH(QByteArray, reason);
        QTemporaryDir home;
        QProcessEnvironment environment = environmentOfUser(home);
        if (folderOfAnotherUser) {
            // The own folder in home is given to another user, and TMPDIR points at home, so the
            // program must meet that folder.
            if (!make(Place::OtherUsersFolder, ownFolderIn(home), QString()))
                QSKIP("only a test run as root can give a folder to another user");
            environment.remove("XDG_RUNTIME_DIR");
            environment.insert("TMPDIR", home.path());
        } else {
            // A folder named like the lock file stands where the lock goes.
            QVERIFY(QDir(home.path()).mkdir("UniqueName_Brenno2014.lock"));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(BRENNO_EXE));
        QVERIFY(program.waitForStarted());
        QByteArray said;
        // Each read takes the output it returns, so it is gathered into said while QTRY repeats
        // the check until the message appears.
        QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains("Couldn't create the lock file"),
                                 20000);
        QVERIFY2(said.contains(reason), said.constData());
        // Still running after one more second shows that the program went on instead of ending.
        QVERIFY(!program.waitForFinished(1000));
        program.kill();
        program.waitForFinished();
    }
};

// Runs without a GUI application, since the program under test runs in its own processes.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
