#pragma once
// One running alarm for each program folder, since the folder has one alarm.dat. The first start of a folder
// holds its lock and listens; a later start asks that one to bring its window to the front, and ends (a quiet
// later start, as the desktop session makes one, only makes sure that one is running, and ends). A program
// in another folder is another alarm. The lock and the socket are named from a hash of the folder and live in
// the user's runtime folder, or where the session has none, in a folder of Alarm's in the user's home
// (~/.local/state/alarm), where no other user can make a name first.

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

    // Where the lock file and the socket are: empty when the user has no private runtime folder.
    QString lockPath() const;
    QString serverName() const;

private:
    void listen();
    bool reachRunning(const QDeadlineTimer &deadline, Arrival arrival);
    void requestFront();

    QString m_programFolder;
    QString m_runtimeFolder; // empty when there is none that only the user can use
    QString m_runtimeProblem;
    QString m_baseName; // from the hash of the program folder
    std::unique_ptr<FolderLock> m_lock;
    std::unique_ptr<RequestListener> m_listener; // ends before the lock is let go
    QString m_problem;
    std::function<void()> m_frontHandler;
    bool m_frontPending = false;
};
