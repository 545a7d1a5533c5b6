#pragma once

#include <QString>
#include <QWidget>

namespace controls {

class DesignSettings;

// Base of the console's custom controls. A control keeps named design
// settings (loaded with a default for every missing key, saved in full), is
// told apart by its Tag (the consoles keep parameter addresses there), and
// reports every property write as a design change under the property's name.
// Property writes never raise the control's own events.
class CustomControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
public:
    explicit CustomControl(QWidget *parent = nullptr);

    // Reads the stored design settings of a stored instance.
    virtual void loadDesign(const DesignSettings &settings);
    // Writes every stored setting of the control.
    virtual void saveDesign(DesignSettings &settings) const;

    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

signals:
    // The design changed under the named property.
    void designChanged(const QString &property);

protected:
    void markChanged(const QString &property) { emit designChanged(property); }
    // A control draws in colours of its own, never from its enabled state,
    // so being enabled or disabled repaints nothing; a control whose look
    // does change with it redraws itself.
    void changeEvent(QEvent *event) override;

private:
    QString tag_;
};

} // namespace controls
