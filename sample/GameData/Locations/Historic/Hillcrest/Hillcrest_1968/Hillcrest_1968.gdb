Hillcrest_1968
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Hillcrest 1968
  EventName = Hillcrest 1968
  VenueName = Hillcrest Circuit
  Location = Greywood
  Length = 7.90 km
  TrackType = Historic Road Course
  RaceLaps = 20
  GarageDepth = 2.0
}
