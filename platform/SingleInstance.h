#pragma once
// One running alarm for each settings folder, since the folder has one alarm.dat. The first start of a folder
// holds the lock beside alarm.dat (alarm.lock) and listens; a later start asks that one to bring its window to the
// front, and ends (a quiet later start, as the desktop session makes one, only makes sure that one is running, and
// ends). A program with another folder is another alarm. Nothing of the session's is needed: the running alarm
// listens on a socket in the abstract namespace under a name it chose at random and wrote in the lock file, and
// each side of a connection makes sure the other runs as the same user, so another user can neither take the
// name first nor answer for the alarm.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QDeadlineTimer;
class FolderLock;
class RequestListener;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Run,        // this start runs the folder's alarm (see problem() for one that could not be guarded)
        Forwarded,  // the folder's alarm runs already and was asked to come to the front (a quiet start: answered)
        Unanswered, // the folder's alarm runs already but could not be reached
    };

    // What a later start asks of the running alarm: to come to the front, or nothing.
    enum class Arrival { BringToFront, Quiet };

    // How long a later start waits for the running one to answer, in all.
    static constexpr int kAnswerWaitMs = 2000;
    // How long the running alarm stops taking connections after the system refused it one (no descriptor to
    // spare): they wait in the socket's queue meanwhile.
    static constexpr int kAcceptRetryMs = 1000;

    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder for this start, or else asks the folder's running alarm to come to the front (for a quiet
    // arrival, only reaches it). Returns within kAnswerWaitMs, also when the running one does not answer.
    Outcome claim(Arrival arrival = Arrival::BringToFront);
    // What the user should know about the claim: why the folder is not guarded, why a later start cannot reach
    // this one, or why the running one was not reached. Empty when all went well.
    QString problem() const { return m_problem; }

    // What a later start's request does. A request that came before a handler was given runs it now.
    void setFrontHandler(std::function<void()> handler);

    // The lock file beside alarm.dat.
    QString lockPath() const;
    // The abstract socket name this start listens on, without the nul byte before it; empty when it does not.
    QByteArray serverName() const;

private:
    void listen();
    bool reachRunning(const QDeadlineTimer &deadline, Arrival arrival);
    void requestFront();

    QString m_programFolder;
    std::unique_ptr<FolderLock> m_lock;
    std::unique_ptr<RequestListener> m_listener; // ends before the lock is let go
    QString m_problem;
    std::function<void()> m_frontHandler;
    bool m_frontPending = false;
};
