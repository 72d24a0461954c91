/*
 * Passes a walk over the run's entries through to a data iterator and can trace the steps. The
 * constructor takes the iterator over and refuses a null one, so the other methods use it
 * unchecked. A caller loops over hasNext, current and next; current asks hasNext itself and throws
 * past the end, while next hands the step on without asking.
 */
#include "run/FeldWerteIteratorWrapper.h"

#include "rules_base/IIdentifier.h"
#include "rules_base/ILogger.h"

#include <sstream>
#include <stdexcept>

namespace tarvelrules_33_0 {

namespace {

std::string alsAdresse(const void* zeiger) {
    std::ostringstream text;
    text << zeiger;
    return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)) {
    // The member is tested, not the parameter: the move in the initialiser list has already
    // emptied the parameter.
    if (iterator_ == nullptr) {
        throw std::invalid_argument("FeldWerteIteratorWrapper ohne Iterator");
    }
    if (trace()) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse());
    }
}

bool FeldWerteIteratorWrapper::trace() const { return logger_ != nullptr && logger_->isTraceEnabled(); }

std::string FeldWerteIteratorWrapper::adresse() const { return alsAdresse(iterator_.get()); }

const IIdentifier& FeldWerteIteratorWrapper::current() const {
    if (!iterator_->hasNext()) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" + adresse() +
                                 " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger_ != nullptr && logger_->isErrorEnabled()) {
            logger_->error(text);
        }
        throw std::runtime_error(text);
    }
    // Held by reference, so that the address traced is that of the very object the caller gets.
    const IIdentifier& identifier = iterator_->getIdentifier();
    if (trace()) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + adresse() + " liefert <" +
                       alsAdresse(&identifier) + ">.");
    }
    return identifier;
}

void FeldWerteIteratorWrapper::next() {
    if (trace()) {
        logger_->trace("FeldWerteIterator @" + adresse() + " wird weitergeschaltet.");
    }
    iterator_->next();
}

}  // namespace tarvelrules_33_0
