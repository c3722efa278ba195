#pragma once

#include "modelsVelkor/BaseDataModelVelkor.h"
#include "modelsVelkor/InfoSceneModel.h"

#include <QList>

// The mixer's stored-scene list (data type 6) with the name and state of the current scene;
// also builds the payloads of scene operations (data type 7) that address a row.
class SceneModelVelkor : public BaseDataModelVelkor
{
public:
    enum Module { CurrentName = 0, CurrentState = 1, SceneList = 2, WholeBlock = 255 };
    // Scene operation codes (module byte of data type 7).
    enum Operation { Save = 0, Load = 1, Delete = 2, Modify = 3, New = 4, Import = 5, Copy = 6 };

    static constexpr int kHeadLength = 37;

    SceneModelVelkor() = default;

    // Current name, state, then the whole records that follow. Throws ParseErrorVelkor,
    // changing nothing, when fewer than 37 bytes are given.
    void refreshAllData(const QByteArray &data);
    QByteArray getAllData() const;

    // One module of data type 6; module 2 with an empty list empties the scene list.
    void setSystemDataByModule(int module, const QByteArray &data);

    // Payload of scene operation `op` addressing rows of the list: 0, 1 the first row position;
    // 2 the positions as given; 3, 4 the record at the first position. Empty for other codes
    // and when the row the operation needs is missing.
    QByteArray getSendDataByModule(int op, const QByteArray &data) const;

    QString getCurrentNameStr() const;

    QByteArray mCurrentName = QByteArray(InfoSceneModel::kNameLength, '\0');
    int mCurrentState = 0; // 1: edited since it was loaded
    QList<InfoSceneModel> mSceneList;

private:
    void _refreshInfoSceneData(const QByteArray &data);
};
